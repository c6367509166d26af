#pragma once
// A player folder built for one test: pictures, a menu file written line by line, err.txt.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "menu_player/player_menu.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"
#include "support/pixel_kit.h"

namespace playertest {

// A window's control by object name; a missing name fails the test and ends it.
template <class T = QLabel>
T& control(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) {
        ADD_FAILURE() << "no control named " << name.toStdString();
        throw std::runtime_error("missing control");
    }
    return *found;
}
inline QLabel* picButton(const QObject& window, int index) {
    return &control<QLabel>(window, QStringLiteral("picButton%1").arg(index));
}
inline QPushButton* btnArray(const QObject& window, int index) {
    return &control<QPushButton>(window, QStringLiteral("btnArray%1").arg(index));
}
inline QTimer& timer(const QObject& window, const QString& name) { return control<QTimer>(window, name); }
// How many button pictures the window shows.
inline qsizetype buttonCount(const QObject& window) {
    return window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^picButton\\d+$"))).size();
}

// A menu layout line of all 77 columns from its fields.
struct Layout {
    QString pos = "00";  // two digits: columns 1 and 64
    QString defBtn = "00";
    QString trans = "00";
    QString aniRate = "0100";
    QString captionAni = "0";
    QString clocks = "11";  // time, date
    QString line() const {
        return pos.left(1) + "12" + "100" + "010020030" + "0010" + "0020" + "0150" + "0040" + "2" + clocks +
               "040050060" + "0001" + "0002" + "0003" + "0004" + defBtn + trans + pos.mid(1, 1) + "0005" + "0006" +
               aniRate + captionAni;
    }
};

// A menu that neither moves its buttons nor shows clocks, placed at `pos`.
inline Layout stillLayout(const QString& pos) {
    Layout l;
    l.pos = pos;
    l.aniRate = "0000";
    l.clocks = "00";
    return l;
}

struct Block {
    QString up = "up.bmp", active = "active.bmp", down = "down.bmp", acc;
    QString layout = "001000200000000";
    QString command, arguments, accText;
    QStringList lines() const {
        return {"-- Button No 1 --", up, active, down, acc, layout, command, arguments, accText};
    }
};

class PlayerFolder {
public:
    testkit::TempFolder dir;

    PlayerFolder() {
        picture("back.bmp", QSize(8, 6), Qt::white);
        picture("up.bmp", QSize(4, 3), Qt::red);
        picture("active.bmp", QSize(4, 3), Qt::yellow);
        picture("down.bmp", QSize(4, 3), Qt::darkRed);
    }
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.file(name); }

    void picture(const QString& name, QSize size, QColor color) const {
        picture(name, testkit::solidImage(size, color));
    }
    void picture(const QString& name, const QImage& img) const { EXPECT_TRUE(testkit::writeBitmap(dir.file(name), img)); }

    QStringList header(const QString& layoutLine, const QString& back = "back.bmp") const {
        return {"Dozudar Brisvan Menu Editor 3.0.0", "", "", back, "Caption", QString("Def") + QChar(0xB6) + "Text",
                "DejaVu Sans", layoutLine, "", ""};
    }
    // Writes the menu: header, blocks, then any extra lines.
    void menu(const QString& name, const QString& layoutLine, const std::vector<Block>& blocks,
              const QStringList& extra = {}, const QString& back = "back.bmp") const {
        QStringList lines = header(layoutLine, back);
        for (const Block& b : blocks) lines += b.lines();
        lines += extra;
        dir.write(name, platform::joinLinesCrLf(lines));
    }

    brisvan::PlayerReadContext context(const QString& root = {}) const {
        brisvan::PlayerReadContext c;
        c.folder = dir.path();
        c.driveRoot = root.isEmpty() ? dir.path() : root;
        return c;
    }
};

}  // namespace playertest

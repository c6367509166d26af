#pragma once
// The player's end: said once, by whatever ends the player, and heard by whoever listens.
#include <QObject>

namespace brisvan {

class PlayerEnd final : public QObject {
    Q_OBJECT
public:
    bool said() const { return said_; }
    // The player ends: `ended` the first time, nothing more after that.
    void say();

signals:
    void ended();

private:
    bool said_ = false;
};

}  // namespace brisvan

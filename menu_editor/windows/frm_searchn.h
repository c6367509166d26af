#pragma once
// frmSearchn: the small "Searching..." notice shown while an image seek runs.
#include <QWidget>

namespace menuloom {

class frmSearchn : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchn(QWidget* owner = nullptr);
};

}  // namespace menuloom

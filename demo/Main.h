// The demo's one window: a host for 32 switches and nothing else.
#pragma once

#include "Forms.h"

namespace Main {

class TForm2 : public Platform::TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* AOwner = nullptr);
};

// The main window, while it exists.
extern TForm2* Form2;

} // namespace Main

// The demo's one window: a host for 32 switches and nothing else. Its layout is stored data,
// read when the window is built.
#pragma once

#include "Duoflip.h"
#include "FormLoader.h"
#include "Forms.h"
#include "RoundDuoflip.h"

namespace Main {

class TForm2 : public Platform::TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* AOwner = nullptr);

    static const Platform::TClassInfo& ClassInfo();
    // The published fields, in stored order; each names its switch and its class.
    static const Platform::TFieldTable& Fields();

    Korvane_Duoflip::TDuoflip* Duoflip1 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip1 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip2 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip2 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip3 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip3 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip4 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip4 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip5 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip6 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip7 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip8 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip5 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip6 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip7 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip8 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip9 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip10 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip11 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip12 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip9 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip10 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip11 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip12 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip13 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip14 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip13 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip14 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip15 = nullptr;
    Korvane_Duoflip::TDuoflip* Duoflip16 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip15 = nullptr;
    Korvane_Duoflip::TRoundDuoflip* RoundDuoflip16 = nullptr;
};

// The main window, while it exists.
extern TForm2* Form2;

} // namespace Main

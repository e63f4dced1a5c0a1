#include "Main.h"

namespace Main {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* AOwner)
    : TForm(AOwner)
{
    SetCaption(QStringLiteral("Form2"));
    SetClientHeight(392);
    SetClientWidth(586);
    SetColor(Platform::clWhite);
    SetPosition(Platform::poScreenCenter);
}

} // namespace Main

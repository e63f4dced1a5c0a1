// Forms (top-level windows) and the application object that creates and runs them.
#pragma once

#include "Controls.h"
#include "WidgetControl.h"

#include <QApplication>
#include <QIcon>

#include <memory>

namespace Platform {

enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
using enum TPosition;

class TForm : public TWidgetControl<TWinControl> {
    Q_OBJECT
public:
    explicit TForm(QWidget* AOwner = nullptr);

    const String& Caption() const { return Text(); }
    void SetCaption(const String& Value) { SetText(Value); }
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    // Kept for stored descriptions; creation events fire after construction either way.
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    // The screen resolution the stored layout was made for, and the height of "0" in the
    // form's font there.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }

    static const TClassInfo& ClassInfo();
    // A form holds the non-visual components stored in it (pop-up menus).
    bool InsertChild(TPersistent& Child) override;
    // After loading, a layout made for another resolution is scaled to this one.
    void Loaded() override;
    // Scales client size, the bounds and margins of the controls on the form and every font
    // by M / D.
    void ScaleBy(int M, int D);

    // Shows the window, placed as Position asks the first time.
    void Show();

protected:
    void TextChanged() override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    TPosition FPosition = poDesigned;
    bool FPlaced = false;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = ScreenPixelsPerInch;
    int FTextHeight = 13;
};

// The application object: creates the main form and runs the message loop.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
    void SetMainFormOnTaskBar(bool Value) { FMainFormOnTaskBar = Value; }

    // Creates a form of class T owned by the application, stores it in Reference (cleared
    // again if the constructor fails) and makes the first one the main form.
    template <typename T>
    void CreateForm(T*& Reference)
    {
        Reference = nullptr;
        auto Form = std::make_unique<T>(nullptr);
        Reference = Form.get();
        AdoptForm(std::move(Form));
    }

    // Shows the main form and processes messages until the application terminates.
    int Run();
    // Destroys every form now, as the destructor does first; for a program that ends its
    // process before the application object goes.
    void DestroyForms();

    TForm* MainForm() const { return FMainForm; }
    // The program file's name without its directory and everything from the first "." on,
    // every letter after the first in lower case.
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }

    // Shows the message of an error raised while a message was handled.
    void ShowException(const String& Message);

private:
    void AdoptForm(std::unique_ptr<TForm> Form);

    QApplication FApp;
    // The program's icon, given to the application once the main form's window exists.
    QIcon FIcon;
    String FTitle;
    bool FMainFormOnTaskBar = false;
    TForm* FMainForm = nullptr;
    std::vector<std::unique_ptr<TForm>> FForms;
};

// The application object of the program, while one exists.
extern TApplication* Application;

// The title a program file's path gives the application.
String TitleFromProgramPath(const String& Path);

// The message as the error box shows it: a "." is added when the last character comes
// after "." in character order.
String ExceptionMessageText(const String& Message);

} // namespace Platform

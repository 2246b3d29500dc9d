#pragma once
// A window built from its definition, and the window lifecycle: not loaded,
// loaded and hidden, shown. form<F>() loads on first reference (running the load
// handler); unload<F>() discards the window so the next reference builds it afresh.

#include "ui/controls.h"
#include "ui/screendef.h"

#include <QAction>
#include <QMap>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace ui {

// Unload reasons given to the close-request handler.
enum UnloadMode : std::int16_t { FormControlMenu = 0, FormCode = 1 };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDef &def);
    ~Form() override;

    const FormDef &definition() const { return def_; }

    // Show without waiting (modeless); hide; visible test.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &text) { setWindowTitle(text); }

    // Outer position and size in twips (the frame included).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);

    // The client area (below the menu bar), which holds the controls.
    Client *client() const { return client_; }

    // Controls by name and array index (-1 for a single control). Asking for a
    // control that the definition does not hold is a programming error (aborts).
    Label &label(const QString &name, int index = -1) const;
    Button &button(const QString &name, int index = -1) const;
    Image &image(const QString &name, int index = -1) const;
    PictureBox &pictureBox(const QString &name, int index = -1) const;
    Line &line(const QString &name, int index = -1) const;
    Timer &timer(const QString &name, int index = -1) const;
    QAction &menu(const QString &name) const;
    bool hasControl(const QString &name, int index = -1) const;
    QMenuBar *menuBar() const { return menuBar_; }

    // Runs the load handler; called once by the lifecycle after building.
    void runLoad() { Form_Load(); }

    // Unloads from the program's own code: the close-request handler runs with
    // FormCode, then the window closes. Returns false if the handler cancelled.
    bool unloadByCode();

    // Set by the lifecycle: called when the window goes away by any path.
    std::function<void()> onDiscard;

    // The frame the platform adds around the client area (and menu bar) for this
    // window's border style: the real one once the window has been shown with a
    // frame, until then the last one seen for the same style, or a usual one.
    QMargins frameMargins() const;

    // For a window placed by its outer size before it was ever shown: once the
    // window system tells the real frame after the first show, calls `place`
    // again if that frame differs from the one assumed now (a window manager's
    // title bar is not known before it has framed a window).
    void placeAgainWhenFramed(std::function<void()> place);

protected:
    // Handlers a window may give.
    virtual void Form_Load() {}
    // Before every unload: Cancel (set non-zero to keep the window) and the
    // reason, FormCode when the program unloads it, FormControlMenu when anything
    // else asks to close it. A window without a close box refuses such requests
    // without asking its handler.
    virtual void Form_QueryUnload(std::int16_t &Cancel, std::int16_t UnloadMode) {
        (void)Cancel;
        (void)UnloadMode;
    }
    // Key down on a window without focusable controls: key code and the state
    // of Shift (1), Ctrl (2) and Alt (4).
    virtual void Form_KeyDown(int KeyCode, int Shift) {
        (void)KeyCode;
        (void)Shift;
    }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QObject *find(const QString &name, int index) const;
    void discard();

    FormDef def_;
    Client *client_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    QMap<QString, QObject *> controls_; // "Name" or "Name(index)"
    QMap<QString, QAction *> menus_;
    QWidget *firstFocus_ = nullptr;
    bool closingByCode_ = false;
    bool discarded_ = false;

    void frameMayBeKnown();
    std::function<void()> placeAgain_;
    QMargins assumedFrame_;
    QTimer *frameWatch_ = nullptr;
    int frameChecks_ = 0;
};

// A window's icon from the resources, read once for the whole program.
QIcon windowIconFor(const QString &path);

// Called when the desktop asks to close a window that has no close box (Alt+F4,
// a dock's Quit, a taskbar's Close): the window itself stays, and the program
// decides. Without a handler nothing happens.
void onQuitRequest(std::function<void()> handler);

// Where the lifecycle keeps the one instance of each window class.
template <class F> F *&formSlot() {
    static F *instance = nullptr;
    return instance;
}

// The window of class F, loaded (built hidden, load handler run) if it was not.
template <class F> F &form() {
    F *&slot = formSlot<F>();
    if (!slot) {
        slot = new F();
        slot->onDiscard = [] { formSlot<F>() = nullptr; };
        slot->runLoad();
    }
    return *slot;
}

template <class F> bool isLoaded() {
    return formSlot<F>() != nullptr;
}

// Unloads the window of class F if it is loaded (its close-request handler is
// told the program's code unloads it). Nothing happens if it is not loaded.
template <class F> void unload() {
    if (F *f = formSlot<F>()) f->unloadByCode();
}

// Shows the window of class F (loading it first if needed), then processes
// window events while it stays visible, then unloads it.
template <class F> void showAndWait();

// Processes window events while the window of class F is loaded and visible.
// The check comes first, so a hidden window causes no wait.
template <class F> void waitWhileVisible();

} // namespace ui

#include "ui/platform.h"

namespace ui {

template <class F> void waitWhileVisible() {
    while (isLoaded<F>() && formSlot<F>()->Visible())
        platform().processEvents(-1);
}

template <class F> void showAndWait() {
    form<F>().Show();
    waitWhileVisible<F>();
    unload<F>();
}

} // namespace ui

#include "ui/form.h"

#include "ui/accessible.h"

#include "ui/keyboardowner.h"
#include "ui/platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>

namespace ui {

namespace {

QString key(const QString &name, int index) {
    return index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

Qt::WindowFlags flagsFor(const FormDef &def) {
    if (def.border == Border::None) return Qt::Window | Qt::FramelessWindowHint;
    if (def.border == Border::Sizable && def.closeBox && def.minButton && def.maxButton) return Qt::Window;
    // The window manager gives a dialog window its dialog frame.
    const Qt::WindowFlags type = def.border == Border::FixedDialog ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags f = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def.closeBox) {
        // Minimise and maximise buttons exist only beside a close box.
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (def.minButton) f |= Qt::WindowMinimizeButtonHint;
        if (def.maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

void addMenu(QMenuBar *bar, const MenuDef &title, QMap<QString, QAction *> &menus) {
    QMenu *m = bar->addMenu(title.caption);
    m->setObjectName(title.name);
    menus.insert(title.name, m->menuAction());
    for (const MenuDef &item : title.items) {
        QAction *a = m->addAction(item.caption);
        a->setObjectName(item.name);
        menus.insert(item.name, a);
    }
    // Qt sizes an item without its "&" markers but elides it as if every marker
    // after the first were drawn: leave room for them, or "…" eats the caption.
    const QFontMetrics metrics(m->font());
    int extra = 0;
    for (const MenuDef &item : title.items)
        extra = std::max(extra, int(item.caption.count(u'&') - 1) * metrics.horizontalAdvance(u'&'));
    if (extra > 0) m->setMinimumWidth(m->sizeHint().width() + extra);
}

QHash<QString, QIcon> &iconCache() {
    static QHash<QString, QIcon> icons;
    return icons;
}

} // namespace

// The window system keeps its copy of an icon in the pixmap cache under the
// icon's identity, so an icon read afresh for every window built would leave
// one more copy behind at each game. Bounded: one entry per icon file (the
// game has three).
QIcon windowIconFor(const QString &path) {
    QHash<QString, QIcon> &icons = iconCache();
    auto it = icons.constFind(path);
    if (it != icons.constEnd()) return *it;
    // Given back with the application: no pixmap may outlive it.
    if (icons.isEmpty()) qAddPostRoutine([] { iconCache().clear(); });
    return *icons.insert(path, QIcon(path));
}

Form::Form(const FormDef &def) : QWidget(nullptr, flagsFor(def)), def_(def) {
    setObjectName(def.name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(def.caption);
    if (!def.icon.isEmpty()) setWindowIcon(windowIconFor(def.icon));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, resolveColour(def.back, palette()));
    pal.setColor(QPalette::WindowText, resolveColour(def.fore, palette()));
    setPalette(pal);
    setAutoFillBackground(true);

    int menuHeight = 0;
    if (!def.menus.empty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        // The menu bar follows the desktop's scheme, on the window's own
        // background only where the scheme's menu text reads on it.
        // Every colour is set, or the window's own would be inherited.
        QPalette menuPalette = QGuiApplication::palette();
        menuPalette.setResolveMask(~QPalette::ResolveMask(0));
        if (contrastRatio(pal.color(QPalette::Window), menuPalette.color(QPalette::WindowText)) >=
            ReadableContrast)
            menuPalette.setColor(QPalette::Window, pal.color(QPalette::Window));
        menuBar_->setPalette(menuPalette);
        for (const MenuDef &m : def.menus)
            addMenu(menuBar_, m, menus_);
        menuHeight = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, toPixels(def.clientWidth), menuHeight);
    }
    client_ = new Client(this);
    client_->setGeometry(0, menuHeight, toPixels(def.clientWidth), toPixels(def.clientHeight));
    // Children keep the system colours; only the window's own background changes.
    client_->setPalette(QGuiApplication::palette());
    client_->setAutoFillBackground(false);
    client_->setBackdrop(def.back);

    const QSize size(toPixels(def.clientWidth), toPixels(def.clientHeight) + menuHeight);
    if (def.border == Border::Sizable)
        resize(size);
    else
        setFixedSize(size);
    move(toPixels(def.left), toPixels(def.top));

    // Build in definition order; the first listed ends on top of its siblings.
    QList<QWidget *> built;
    struct Placing {
        QPoint laidOut; // twips: top-left corner, or a line's first end
        QWidget *control;
    };
    QMap<Client *, QList<Placing>> placings;
    for (const ControlDef &c : def.controls) {
        Client *container = client_;
        if (!c.container.isEmpty()) container = pictureBox(c.container).client();
        QObject *control = nullptr;
        switch (c.kind) {
        case Kind::Label:
            control = new Label(c, container);
            break;
        case Kind::Button:
            control = new Button(c, container);
            break;
        case Kind::Image:
            control = new Image(c, container);
            break;
        case Kind::PictureBox:
            control = new PictureBox(c, container);
            break;
        case Kind::Line:
            control = new Line(c, container);
            break;
        case Kind::Timer:
            control = new Timer(c, this);
            break;
        }
        controls_.insert(key(c.name, c.index), control);
        if (auto *w = qobject_cast<QWidget *>(control)) {
            built.append(w);
            placings[container].append(
                {c.kind == Kind::Line ? QPoint(c.x1, c.y1) : QPoint(c.left, c.top), w});
        }
    }
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        (*it)->raise();
    // Reading order goes by where the definition lays a control out, not where it
    // stands now: the fight's markers move along their scales.
    for (auto it = placings.begin(); it != placings.end(); ++it) {
        std::stable_sort(it->begin(), it->end(), [](const Placing &a, const Placing &b) {
            return std::pair(a.laidOut.y(), a.laidOut.x()) < std::pair(b.laidOut.y(), b.laidOut.x());
        });
        QList<QWidget *> order;
        for (const Placing &p : std::as_const(*it))
            order.append(p.control);
        it.key()->setReadingOrder(order);
    }

    // Tab order: focusable controls by their tab index.
    QList<std::pair<int, QWidget *>> focusable;
    for (const ControlDef &c : def.controls) {
        if (c.kind != Kind::Button && c.kind != Kind::PictureBox) continue;
        focusable.append({c.tabIndex, qobject_cast<QWidget *>(controls_.value(key(c.name, c.index)))});
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.isEmpty())
        firstFocus_ = focusable.first().second;
    else
        setFocusPolicy(Qt::StrongFocus); // the window itself receives the keys
}

Form::~Form() {
    if (!discarded_ && onDiscard) onDiscard();
}

QObject *Form::find(const QString &name, int index) const {
    QObject *o = controls_.value(key(name, index));
    if (!o) qFatal("%s has no control %s", qPrintable(def_.name), qPrintable(key(name, index)));
    return o;
}

bool Form::hasControl(const QString &name, int index) const {
    return controls_.contains(key(name, index));
}

Label &Form::label(const QString &name, int index) const {
    return *qobject_cast<Label *>(find(name, index));
}
Button &Form::button(const QString &name, int index) const {
    return *qobject_cast<Button *>(find(name, index));
}
Image &Form::image(const QString &name, int index) const {
    return *qobject_cast<Image *>(find(name, index));
}
PictureBox &Form::pictureBox(const QString &name, int index) const {
    return *qobject_cast<PictureBox *>(find(name, index));
}
Line &Form::line(const QString &name, int index) const {
    return *qobject_cast<Line *>(find(name, index));
}
Timer &Form::timer(const QString &name, int index) const {
    return *qobject_cast<Timer *>(find(name, index));
}

QAction &Form::menu(const QString &name) const {
    QAction *a = menus_.value(name);
    if (!a) qFatal("%s has no menu %s", qPrintable(def_.name), qPrintable(name));
    return *a;
}

void Form::Show() {
    showWindow(*this);
}

void Form::Hide() {
    hide();
}

void Form::hideEvent(QHideEvent *event) {
    // Hidden by the game (not minimised by the player): the keyboard it had
    // passes on to the game's next window.
    if (!event->spontaneous()) windowGoing(*this);
    QWidget::hideEvent(event);
}

namespace {
// Frames seen on shown windows, by border style: the window manager decides them.
QMargins &seenFrame(Border border) {
    static QMargins seen[4];
    return seen[int(border)];
}
} // namespace

void Form::placeAgainWhenFramed(std::function<void()> place) {
    if (def_.border == Border::None) return;
    placeAgain_ = std::move(place);
    assumedFrame_ = frameMargins();
}

void Form::frameMayBeKnown() {
    const QWindow *w = windowHandle();
    if (!placeAgain_ || !w || !isVisible()) return;
    const QMargins real = w->frameMargins();
    // The frame comes some time after the window is mapped (from none at all
    // without a window manager): look a while, then give up.
    if (real.isNull()) {
        if (frameWatch_ && ++frameChecks_ > 100) frameWatch_->stop();
        return;
    }
    seenFrame(def_.border) = real;
    if (frameWatch_) frameWatch_->stop();
    const std::function<void()> place = std::move(placeAgain_);
    placeAgain_ = nullptr;
    if (real != assumedFrame_) place();
}

void Form::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    frameMayBeKnown();
}

void Form::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (placeAgain_ && !frameWatch_) {
        frameWatch_ = new QTimer(this);
        frameWatch_->setInterval(20);
        connect(frameWatch_, &QTimer::timeout, this, &Form::frameMayBeKnown);
        frameWatch_->start();
    }
    // The focus frame shows from the start, not only after the first Tab: a
    // keyboard player sees which button Space presses. A click hides it, as usual.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (firstFocus_ && !focusWidget())
        firstFocus_->setFocus(Qt::OtherFocusReason);
    else if (!firstFocus_)
        setFocus(Qt::OtherFocusReason);
    announceWhatWaits(this);
}

QMargins Form::frameMargins() const {
    if (def_.border == Border::None) return {};
    if (const QWindow *w = windowHandle(); w && isVisible()) {
        const QMargins m = w->frameMargins();
        if (!m.isNull()) {
            seenFrame(def_.border) = m;
            return m;
        }
    }
    if (const QMargins seen = seenFrame(def_.border); !seen.isNull()) return seen;
    // Not shown yet and no frame seen: a usual decoration, a thin border and a
    // title bar (thicker edges for a sizable window).
    return def_.border == Border::Sizable ? QMargins(4, 30, 4, 4) : QMargins(1, 30, 1, 1);
}

int Form::Left() const {
    return toTwips(x());
}
int Form::Top() const {
    return toTwips(y());
}
int Form::Width() const {
    const QMargins m = frameMargins();
    return toTwips(width() + m.left() + m.right());
}
int Form::Height() const {
    const QMargins m = frameMargins();
    return toTwips(height() + m.top() + m.bottom());
}
// For a window, move() places the outer frame, so Left and Top are outer edges.
void Form::setLeft(int twips) {
    move(toPixels(twips), y());
}
void Form::setTop(int twips) {
    move(x(), toPixels(twips));
}

bool Form::unloadByCode() {
    std::int16_t cancel = 0;
    Form_QueryUnload(cancel, FormCode);
    if (cancel) return false;
    closingByCode_ = true;
    discard();
    return true;
}

void Form::discard() {
    if (discarded_) return;
    discarded_ = true;
    hide();
    // No tick may reach a window that is gone, even before it is deleted.
    for (QObject *control : std::as_const(controls_))
        if (auto *timer = qobject_cast<Timer *>(control)) timer->setInterval(0);
    if (onDiscard) onDiscard();
    // The unload may come from one of this window's own handlers: delete later.
    deleteLater();
}

namespace {
std::function<void()> &quitRequestHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void onQuitRequest(std::function<void()> handler) {
    quitRequestHandler() = std::move(handler);
}

void Form::closeEvent(QCloseEvent *event) {
    event->ignore();
    if (closingByCode_ || discarded_) return;
    // A window without a close box is only ever closed by the game itself, so
    // the desktop's request cannot derail the flow; it goes to the program.
    if (!def_.closeBox) {
        if (quitRequestHandler()) quitRequestHandler()();
        return;
    }
    std::int16_t cancel = 0;
    Form_QueryUnload(cancel, FormControlMenu);
    if (cancel) return;
    discard();
}

void Form::keyPressEvent(QKeyEvent *event) {
    if (firstFocus_) {
        QWidget::keyPressEvent(event);
        return;
    }
    int shift = 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    // A modifier pressed on its own counts as held, whatever the platform reports.
    if ((mods & Qt::ShiftModifier) || event->key() == Qt::Key_Shift) shift |= 1;
    if ((mods & Qt::ControlModifier) || event->key() == Qt::Key_Control) shift |= 2;
    if ((mods & Qt::AltModifier) || event->key() == Qt::Key_Alt || event->key() == Qt::Key_AltGr) shift |= 4;
    Form_KeyDown(event->key(), shift);
}

} // namespace ui

#include "ui/controls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ui {

QColor resolveColour(const Colour &c, const QPalette &palette) {
    switch (c.role) {
    case Colour::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case Colour::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case Colour::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case Colour::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case Colour::Rgb:
        break;
    }
    return QColor::fromRgb(c.rgb);
}

double contrastRatio(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The game was drawn on the light system colours, where a system colour next
// to a fixed one always looked as it does today; a dark or high-contrast
// scheme can put the scheme's light text on a fixed white, or a dark box on a
// white window. So: a system colour is kept wherever it reads with the fixed
// colour it meets, and wherever it is still the light system's own (white
// window, black text), so the light look never changes and the original's own
// weak pairs stay as they were. Otherwise it is replaced: a background by the
// window's own fixed background if the text reads on it, else by white or
// black; a text colour by white or black; whichever of the two reads better.
// A label with the system's window colour on a white window was meant to show
// that window, as it does on the light system: it keeps showing it, with the
// original's own colours. Two system colours are the scheme's own pair, two
// fixed ones the original's: both are kept.
TextColours readableColours(const Colour &back, const Colour &fore, const Colour &backdrop,
                            const QPalette &palette) {
    TextColours c{resolveColour(back, palette), resolveColour(fore, palette)};
    const bool systemBack = back.role != Colour::Rgb, systemFore = fore.role != Colour::Rgb;
    if (back.role == Colour::WindowBackground && !systemFore && backdrop.role == Colour::Rgb &&
        backdrop.rgb == qRgb(255, 255, 255)) {
        c.back = Qt::white;
        return c;
    }
    if (systemBack == systemFore || contrastRatio(c.back, c.fore) >= ReadableContrast) return c;
    const auto betterOn = [](const QColor &other) {
        const QColor white(Qt::white), black(Qt::black);
        return contrastRatio(white, other) >= contrastRatio(black, other) ? white : black;
    };
    if (systemFore) {
        if (c.fore != QColor(Qt::black)) c.fore = betterOn(c.back);
    } else if (c.back != QColor(Qt::white)) {
        const QColor window = QColor::fromRgb(backdrop.rgb);
        if (backdrop.role == Colour::Rgb && contrastRatio(window, c.fore) >= ReadableContrast)
            c.back = window;
        else
            c.back = betterOn(c.fore);
    }
    return c;
}

QFont makeFont(const FontDef &def) {
    QFont f(def.face);
    // "System" is a raster face of one size and weight: 16-pixel bold characters
    // whatever the definition asks for (the ranking title fits its box only so).
    const bool system = def.face == QLatin1String("System");
    f.setPixelSize(system ? 16 : int(std::lround(def.points * 4.0 / 3.0)));
    f.setBold(def.bold || system);
    f.setItalic(def.italic);
    f.setStyleStrategy(QFont::PreferDefault);
    f.setHintingPreference(fontHinting);
    return f;
}

int Placed::Left() const {
    return toTwips(self_->x());
}
int Placed::Top() const {
    return toTwips(self_->y());
}
int Placed::Width() const {
    return toTwips(self_->width());
}
int Placed::Height() const {
    return toTwips(self_->height());
}
void Placed::setLeft(int twips) {
    self_->move(toPixels(twips), self_->y());
}
void Placed::setTop(int twips) {
    self_->move(self_->x(), toPixels(twips));
}
bool Placed::Visible() const {
    return !self_->isHidden();
}

namespace {

QRect pixelRect(const ControlDef &def) {
    return QRect(toPixels(def.left), toPixels(def.top), toPixels(def.width), toPixels(def.height));
}

// Flat borders take the system's window-frame colour, black, never the
// window's own foreground: the fight window is white on white.
const QColor WindowFrameColour(Qt::black);

void drawFlatBorder(QPainter &p, const QWidget *w) {
    p.setPen(WindowFrameColour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

QString controlName(const ControlDef &def) {
    return def.index >= 0 ? QStringLiteral("%1(%2)").arg(def.name).arg(def.index) : def.name;
}

void applyCommon(QWidget *w, const ControlDef &def) {
    w->setObjectName(controlName(def));
    w->setGeometry(pixelRect(def));
    if (def.font) w->setFont(makeFont(*def.font));
    w->setEnabled(def.enabled);
    w->setVisible(def.visible);
}

QTextOption wrappingOption(Align align) {
    QTextOption option;
    // Japanese captions have no spaces: break between characters as well.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    switch (align) {
    case Align::Left:
        option.setAlignment(Qt::AlignLeft);
        break;
    case Align::Right:
        option.setAlignment(Qt::AlignRight);
        break;
    case Align::Center:
        option.setAlignment(Qt::AlignHCenter);
        break;
    }
    return option;
}

} // namespace

Client::Client(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("client"));
    setFocusPolicy(Qt::NoFocus);
}

void Client::setReadingOrder(const QList<QWidget *> &controls) {
    order_.clear();
    for (QWidget *w : controls)
        order_.append(w);
}

QList<QWidget *> Client::readingOrder() const {
    QList<QWidget *> order;
    for (const QPointer<QWidget> &w : order_)
        if (w && w->parentWidget() == this) order.append(w);
    for (QObject *o : children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !order.contains(w)) order.append(w);
    return order;
}

Label::Label(const ControlDef &def, QWidget *parent)
    : QWidget(parent), Placed(this), caption_(def.caption), align_(def.align), transparent_(def.transparent),
      border_(def.border), back_(def.back.value_or(SysWindowBackground)),
      fore_(def.fore.value_or(SysWindowText)) {
    applyCommon(this, def);
    setFocusPolicy(Qt::NoFocus);
}

TextColours Label::colours() const {
    const auto *container = qobject_cast<const Client *>(parentWidget());
    const Colour backdrop = container ? container->backdrop() : SysWindowBackground;
    return readableColours(transparent_ ? backdrop : back_, fore_, backdrop, palette());
}

QColor Label::backColour() const {
    return colours().back;
}
QColor Label::foreColour() const {
    return colours().fore;
}

void Label::setCaption(const QString &text) {
    if (text == caption_) return;
    const QString old = caption_;
    caption_ = text;
    update();
    // Without assistive technology listening, no interface is made for nothing.
    if (!QAccessible::isActive()) return;
    if (accessibleName().isEmpty()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleTextUpdateEvent changed(this, 0, old, text);
    QAccessible::updateAccessibility(&changed);
}

void Label::setGauge(Gauge gauge) {
    const bool changed = !gauge_ || gauge_->value != gauge.value;
    gauge_ = gauge;
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, gauge.value);
        QAccessible::updateAccessibility(&event);
    }
}

QRect Label::textBox() const {
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Label::layOut(QTextLayout &layout) const {
    layout.setText(caption_);
    layout.setFont(font());
    layout.setTextOption(wrappingOption(align_));
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textBox().width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

QStringList Label::wrappedLines() const {
    QTextLayout layout;
    layOut(layout);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << caption_.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

QRect Label::characterRect(int offset) const {
    if (offset < 0 || offset >= caption_.size()) return {};
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(offset), right = line.cursorToX(offset + 1);
    const QRectF box(std::min(left, right), line.y(), std::abs(right - left), line.height());
    return box.translated(textBox().topLeft()).toAlignedRect();
}

int Label::offsetAt(QPoint point) const {
    const QPointF inBox = point - textBox().topLeft();
    QTextLayout layout;
    layOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (inBox.y() < line.y() || inBox.y() >= line.y() + line.height()) continue;
        const int offset = line.xToCursor(inBox.x(), QTextLine::CursorOnCharacter);
        return offset < line.textStart() + line.textLength() ? offset : -1;
    }
    return -1;
}

void Label::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const TextColours colours = this->colours();
    if (!transparent_) p.fillRect(rect(), colours.back);
    if (border_) drawFlatBorder(p, this);
    const QRect box = textBox();
    p.setClipRect(box);
    p.setPen(colours.fore);
    p.setFont(font());
    p.drawText(QRectF(box), caption_, wrappingOption(align_));
}

namespace {

// The widget style keeps its drawing of a button face in the application's
// pixmap cache under the palette's identity, and every window built afresh
// resolves a palette of its own: the buttons of each new game would be drawn
// and cached again, and the drawings of the last game kept until the cache
// overflows (some 300 kB a game). Buttons draw with one shared copy of each
// palette instead, so the next game finds the same drawings. Bounded: one
// entry per distinct palette, and the game's buttons use only a few.
std::vector<QPalette> &palettesSeen() {
    static std::vector<QPalette> seen;
    return seen;
}

// A copy of the first palette seen with the same colours, in the same colour
// group (which is not part of the identity).
QPalette sharedPalette(const QPalette &palette) {
    std::vector<QPalette> &seen = palettesSeen();
    auto it = std::find(seen.begin(), seen.end(), palette);
    if (it == seen.end()) {
        if (seen.empty()) qAddPostRoutine([] { palettesSeen().clear(); });
        it = seen.insert(seen.end(), palette);
    }
    QPalette shared = *it;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

} // namespace

Button::Button(const ControlDef &def, QWidget *parent) : QPushButton(def.caption, parent), Placed(this) {
    applyCommon(this, def);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void Button::initStyleOption(QStyleOptionButton *option) const {
    QPushButton::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
}

void Button::keyPressEvent(QKeyEvent *event) {
    // Outside a dialog Qt leaves Enter to the default button; here the focused one takes it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Image::Image(const ControlDef &def, QWidget *parent)
    : QWidget(parent), Placed(this), stretch_(def.stretch), border_(def.border) {
    applyCommon(this, def);
    setFocusPolicy(Qt::NoFocus);
    if (!def.picture.isEmpty()) setPicture(QImage(def.picture));
}

void Image::setPicture(const QImage &picture) {
    picture_ = picture;
    keyed_ = QImage();
    keyedFrom_ = 0;
    if (!stretch_ && !picture_.isNull()) {
        const int frame = border_ ? 2 : 0;
        resize(picture_.size() + QSize(frame, frame));
    }
    update();
}

namespace {

// The picture with the white around it, reached from its edges, left out.
QImage withoutWhiteSurround(const QImage &picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    std::vector<QPoint> todo;
    for (int x = 0; x < out.width(); ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, out.height() - 1)});
    for (int y = 0; y < out.height(); ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(out.width() - 1, y)});
    while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        if (!out.rect().contains(at) || out.pixel(at) != white) continue;
        out.setPixel(at, qRgba(0, 0, 0, 0));
        todo.insert(todo.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
    }
    return out;
}

} // namespace

void Image::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QRect box = rect();
    if (border_) {
        drawFlatBorder(p, this);
        box.adjust(1, 1, -1, -1);
    }
    if (picture_.isNull()) return;
    // The pictures were made on the light system's white window, which their
    // white surround stands for: where the scheme gives the window another
    // colour, the window shows around them instead of a white square.
    const auto *container = qobject_cast<const Client *>(parentWidget());
    const Colour backdrop = container ? container->backdrop() : SysWindowBackground;
    const bool keyed =
        backdrop.role != Colour::Rgb && resolveColour(backdrop, palette()) != QColor(Qt::white);
    if (keyed && picture_.cacheKey() != keyedFrom_) {
        keyed_ = withoutWhiteSurround(picture_);
        keyedFrom_ = picture_.cacheKey();
    }
    const QImage &drawn = keyed ? keyed_ : picture_;
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(box, drawn);
    } else {
        p.drawImage(box.topLeft(), drawn);
    }
}

PictureBox::PictureBox(const ControlDef &def, QWidget *parent)
    : QWidget(parent), Placed(this), back_(def.back.value_or(SysButtonFace)) {
    client_ = new Client(this);
    client_->setBackdrop(back_);
    applyCommon(this, def);
    client_->setGeometry(rect().adjusted(1, 1, -1, -1));
    setFocusPolicy(Qt::StrongFocus);
}

QColor PictureBox::backColour() const {
    return resolveColour(back_, palette());
}

void PictureBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    client_->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), backColour());
    drawFlatBorder(p, this);
}

void PictureBox::keyPressEvent(QKeyEvent *event) {
    const QString text = event->text();
    if (text.isEmpty() || !onKeyPress) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        onKeyPress(c.unicode());
}

Line::Line(const ControlDef &def, QWidget *parent)
    : QWidget(parent), colour_(def.fore.value_or(SysWindowText)) {
    setObjectName(controlName(def));
    const QPoint a(toPixels(def.x1), toPixels(def.y1)), b(toPixels(def.x2), toPixels(def.y2));
    segment_ = QLine(a, b);
    setGeometry(QRect(a, b).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(def.visible);
}

QColor Line::colour() const {
    return resolveColour(colour_, palette());
}

void Line::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // One logical pixel wide, so that the stroke grows with the display's scale
    // like everything else. Scaled, it runs through the middle of the logical
    // pixels it joins; unscaled it is the plain one-pixel line.
    const qreal scale = p.deviceTransform().m22();
    QPen pen(colour(), scale);
    pen.setCosmetic(true);
    p.setPen(pen);
    const qreal offset = scale == 1 ? 0 : 0.5;
    p.drawLine(QLineF(segment_.translated(-pos())).translated(offset, offset));
}

namespace {
bool externalTimers = false;
QList<Timer *> &allTimers() {
    static QList<Timer *> list;
    return list;
}
} // namespace

Timer::Timer(const ControlDef &def, QObject *parent) : QObject(parent) {
    setObjectName(controlName(def));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    allTimers().append(this);
    setInterval(def.interval);
}

Timer::~Timer() {
    allTimers().removeAll(this);
}

void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    sinceTick_ = 0;
    if (interval_ == 0 || externalTimers)
        timer_.stop();
    else
        timer_.start(interval_);
}

void Timer::setExternallyDriven(bool on) {
    externalTimers = on;
    for (Timer *t : allTimers())
        t->setInterval(t->interval_);
}

bool Timer::externallyDriven() {
    return externalTimers;
}

void Timer::advanceAll(double seconds) {
    // Copy: a tick may stop timers or unload their window.
    const QList<Timer *> timers = allTimers();
    for (Timer *t : timers) {
        if (!allTimers().contains(t) || t->interval_ == 0) continue;
        t->sinceTick_ += seconds;
        while (t->interval_ > 0 && t->sinceTick_ + 1e-9 >= t->interval_ / 1000.0) {
            t->sinceTick_ -= t->interval_ / 1000.0;
            QPointer<Timer> alive(t);
            Q_EMIT t->tick();
            if (!alive) break;
        }
    }
}

double Timer::secondsToNextTick() {
    double next = -1;
    for (Timer *t : allTimers()) {
        if (t->interval_ == 0) continue;
        const double due = std::max(0.0, t->interval_ / 1000.0 - t->sinceTick_);
        if (next < 0 || due < next) next = due;
    }
    return next;
}

} // namespace ui

/*
 * Gives Qt's accessibility layer interfaces for the game's own widgets. installAccessibility
 * registers interfaceFor as a factory, and Qt calls it for each object. It returns a type-specific
 * interface, a plain QAccessibleWidget with a fitting role, or nullptr so Qt falls back to its
 * own. Children of a client are exposed in the client's readingOrder, not QObject order. A
 * dialog's description is built on each request from its shown labels and a lead kept in a dynamic
 * property. announce reuses one hidden Notice child per window, and a single pending text waits in
 * file scope until announceWhatWaits consumes it once.
 */
#include "ui/accessible.h"

#include "ui/controls.h"
#include "ui/form.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

// Dynamic property key that setSpokenLead writes and both WindowInterface and announceWhatWaits
// read; all three must use this same key.
const char *const LeadProperty = "kelevanSpokenLead";

// The notification of announce(): shown again for every text.
class Notice : public QWidget {
    Q_OBJECT
public:
    // Made a direct child of `window` because announce looks for it with FindDirectChildrenOnly;
    // it ignores the mouse and focus, so it never takes input.
    explicit Notice(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1); // transparent: a child paints nothing of its own
        hide();
    }
};

// The name of a label as assistive technology reads it: its accessible name if
// it was given one, else its caption.
QString labelName(const Label *label) {
    const QString name = label->accessibleName();
    return name.isEmpty() ? label->caption() : name;
}

// The texts of the shown labels under `client`, in reading order.
QStringList labelTexts(const Client *client) {
    // Hidden widgets are skipped, gauge labels and labels whose name is empty are left out, and a
    // picture box is recursed into through its own client. Its labels then join in place: order
    // [label "A", box holding label "B", label ""] gives ["A", "B"].
    QStringList texts;
    for (QWidget *w : client->readingOrder()) {
        if (w->isHidden()) continue;
        if (const auto *label = qobject_cast<const Label *>(w); label && !label->gauge()) {
            if (const QString name = labelName(label); !name.isEmpty()) texts << name;
        } else if (const auto *box = qobject_cast<const PictureBox *>(w)) {
            texts << labelTexts(box->client());
        }
    }
    return texts;
}

class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(Form *form)
        : QAccessibleWidget(form,
                            form->definition().readAsDialog ? QAccessible::Dialog : QAccessible::Window) {}

    // The description is built only for a dialog with no explicit description. An explicit one is
    // returned as set, and the lead is then not added here. Texts are joined by single spaces,
    // with the lead first.
    QString text(QAccessible::Text t) const override {
        // A screen reader speaks a dialog's description when the dialog opens.
        if (t == QAccessible::Description && role() == QAccessible::Dialog &&
            widget()->accessibleDescription().isEmpty()) {
            QStringList texts = labelTexts(static_cast<Form *>(widget())->client());
            if (const QString lead = widget()->property(LeadProperty).toString(); !lead.isEmpty())
                texts.prepend(lead);
            return texts.join(u' ');
        }
        return QAccessibleWidget::text(t);
    }
};

class ClientInterface : public QAccessibleWidget {
public:
    explicit ClientInterface(Client *client) : QAccessibleWidget(client, QAccessible::Client) {}

    // childCount, child and indexOfChild all go through readingOrder, so their indices agree; each
    // call recomputes the order. A child that is not in it gets -1.
    int childCount() const override { return client()->readingOrder().size(); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> order = client()->readingOrder();
        if (index < 0 || index >= order.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(order.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) return -1;
        return client()->readingOrder().indexOf(qobject_cast<QWidget *>(child->object()));
    }
    // What is under a point is what is drawn on top there.
    QAccessibleInterface *childAt(int x, int y) const override {
        // x and y are global screen coordinates. Direct children are scanned last to first, taking
        // the later sibling as the one drawn on top, and only shown widgets whose geometry holds
        // the point count.
        const QPoint point = client()->mapFromGlobal(QPoint(x, y));
        const QObjectList children = client()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto *w = qobject_cast<QWidget *>(*it);
            if (w && !w->isHidden() && w->geometry().contains(point))
                return QAccessible::queryAccessibleInterface(w);
        }
        return nullptr;
    }

private:
    Client *client() const { return static_cast<Client *>(widget()); }
};

class LabelInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleValueInterface {
public:
    explicit LabelInterface(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        // A level read on request: a screen reader tells a progress bar's changes
        // by itself, every few seconds, over the fight's announcements.
        return label()->gauge() ? QAccessible::Slider : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        // Read-only whichever role the label takes, gauge or text.
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return labelName(label());
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // Every label offers text, but only a gauge offers a value, so plain labels expose no
        // value.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface && label()->gauge())
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption as read-only text, with no selection and no caret.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString caption = label()->caption();
        // An end of -1 means the caption's end, and both offsets are clamped so 0 ≤ start ≤ end ≤
        // size. With "Hello", text(2, -1) gives "llo", and text(4, 2) clamps end to 4 and gives
        // "".
        startOffset = qBound(0, startOffset, int(caption.size()));
        endOffset = qBound(startOffset, endOffset < 0 ? int(caption.size()) : endOffset, int(caption.size()));
        return caption.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->caption().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = label()->characterRect(offset);
        // A null rectangle passes through unchanged. Otherwise only the top-left is mapped to
        // screen coordinates and the size is kept.
        return r.isNull() ? r : QRect(label()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return label()->offsetAt(label()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // No formatting: one attribute run covering the whole caption.
    QString attributes(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The gauge: read only.
    QVariant currentValue() const override { return label()->gauge() ? label()->gauge()->value : QVariant(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override {
        return label()->gauge() ? label()->gauge()->maximum : QVariant();
    }
    QVariant minimumValue() const override {
        return label()->gauge() ? label()->gauge()->minimum : QVariant();
    }
    // Gauge values step by whole units.
    QVariant minimumStepSize() const override { return 1; }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

class ImageInterface : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageInterface(Image *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Its accessible name; none for a decoration.
    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// The class-name argument is unused, and the first matching cast wins. Returning nullptr leaves
// the object to Qt's own factories.
QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    if (auto *form = qobject_cast<Form *>(object)) return new WindowInterface(form);
    if (auto *client = qobject_cast<Client *>(object)) return new ClientInterface(client);
    if (auto *label = qobject_cast<Label *>(object)) return new LabelInterface(label);
    if (auto *image = qobject_cast<Image *>(object)) return new ImageInterface(image);
    // A frame of pictures that takes the keyboard: named by what it shows.
    if (auto *box = qobject_cast<PictureBox *>(object)) return new QAccessibleWidget(box, QAccessible::Pane);
    // A stroke of a drawing: decoration.
    if (auto *line = qobject_cast<Line *>(object)) return new QAccessibleWidget(line, QAccessible::Graphic);
    if (auto *notice = qobject_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

void announce(QWidget *window, const QString &text) {
    // While inactive, no Notice is ever created.
    if (!QAccessible::isActive()) return; // no one to tell
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new Notice(window);
    // Assistive technology is told a notification as it appears.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

namespace {
// Holds one pending text only: a second announceOnNextWindow before a window shows replaces the
// first.
QString waiting; // for the next window that shows
}

void announceOnNextWindow(const QString &text) {
    waiting = text;
}

void announceWhatWaits(QWidget *window) {
    // For a dialog, the waiting text goes in front of an explicit description if one is set, else
    // in front of the lead, else it becomes the lead. With waiting "Saved." and lead "Game over.",
    // the lead becomes "Saved. Game over." and stays on that window. The text is cleared
    // afterwards so it is told only once.
    if (waiting.isEmpty()) return;
    const auto *form = qobject_cast<const Form *>(window);
    if (form && form->definition().readAsDialog) {
        // Read first as the dialog opens: a notification would be cut short by
        // the screen reader reading the dialog.
        if (const QString description = window->accessibleDescription(); !description.isEmpty())
            window->setAccessibleDescription(waiting + u' ' + description);
        else if (const QString lead = window->property(LeadProperty).toString(); !lead.isEmpty())
            setSpokenLead(window, waiting + u' ' + lead);
        else
            setSpokenLead(window, waiting);
    } else {
        announce(window, waiting);
    }
    waiting.clear();
}

void setSpokenLead(QWidget *window, const QString &text) {
    window->setProperty(LeadProperty, text);
}

void installAccessibility() {
    // The static flag makes repeated calls install the factory only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
}

} // namespace ui

#include "accessible.moc"

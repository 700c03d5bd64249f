// SPDX-License-Identifier: MIT
// The interfaces by which assistive technology meets the main window, its display and its strip.
#include "Accessibility.h"

#include "ProgressStrip.h"
#include "StaticText.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QAccessibleEvent>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// The form whose time display this widget is, if it is one. Decided when asked, so that an
// interface made while the form was still being built answers like any other.
const TForm1 *displayOwner(const QWidget *widget)
{
    const auto *form = qobject_cast<const TForm1 *>(widget->window());
    return form && form->ui && form->ui->StaticText1 == widget ? form : nullptr;
}

// Static text whose name is its caption, unless the program gives it a name of its own; the
// time display's name is the time it shows with the count's state.
class AccessibleStaticText : public QAccessibleWidget {
public:
    explicit AccessibleStaticText(StaticText *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (const TForm1 *form = displayOwner(widget())) {
            if (t == QAccessible::Name)
                return Accessibility::DisplayName(*form);
            if (t == QAccessible::Description)
                return Text::tr("Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a "
                                "right-click opens the menu");
        }
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<const StaticText *>(widget())->text();
        return text;
    }
};

// A desktop window is a frame, named by its title ("Tickaro", "NAME - Tickaro").
class AccessibleMainWindow : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Window) {}
};

// The strip is a progress bar whose value is the percentage of the countdown left. Read
// when asked; no event per tick.
class AccessibleProgressStrip : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgressStrip(ProgressStrip *widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return static_cast<const ProgressStrip *>(widget())->Fraction() * 100.0; }
    void setCurrentValue(const QVariant &) override {} // shown, not set by the user
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("StaticText"))
        return new AccessibleStaticText(static_cast<StaticText *>(widget));
    if (className == QLatin1String("ProgressStrip"))
        return new AccessibleProgressStrip(static_cast<ProgressStrip *>(widget));
    if (className == QLatin1String("TForm1"))
        return new AccessibleMainWindow(widget);
    return nullptr;
}

} // namespace

namespace Accessibility {

void Install()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

QString DisplayName(const TForm1 &form)
{
    const QString time = form.ui->StaticText1->text();
    const QString name = !form.IsRunning()  ? Text::tr("Time %1, stopped").arg(time)
                         : form.IsOver()    ? Text::tr("Time %1, over").arg(time)
                         : form.IsWarning() ? Text::tr("Time %1, warning").arg(time)
                                            : Text::tr("Time %1, counting").arg(time);
    // A sequence's phase is heard with it: "Time 00:05:00, counting, Rest 2/4".
    const QString phase = form.PhaseCaption();
    return phase.isEmpty() ? name : name + QStringLiteral(", ") + phase;
}

void AnnounceDisplay(QWidget *display)
{
    QAccessibleEvent event(display, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace Accessibility

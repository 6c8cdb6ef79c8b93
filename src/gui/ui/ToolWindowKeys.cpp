/*
 * Gives the windows beside the main one their common keys, and lets the Down key lead from a
 * search field into its list. The two key constants serve both the actions and the list shown in
 * the shortcuts table, so a key changed here changes in both.
 */
#include "gui/ui/ToolWindowKeys.h"

#include "gui/ui/FrmHelp.h"
#include "gui/ui/Resources.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tw {

namespace {

const QKeySequence CloseKey(Qt::CTRL | Qt::Key_W);
const QKeySequence HelpKey(Qt::Key_F1);

// The search field owns the filter, which goes with it. The list is held by reference and must
// exist for as long as the field can receive keys.
class DownIntoList : public QObject
{
public:
    DownIntoList(QLineEdit& search, QAbstractItemView& list) : QObject(&search), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first because the casts are valid only for key events. Other keys,
        // and Down with a modifier such as Shift, go on to the field.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down ||
            static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Picks the first row only when there is no current one, so returning to the list keeps
        // its place. An empty list just takes the focus.
        if (!m_list.currentIndex().isValid() && m_list.model() && m_list.model()->rowCount() > 0)
            m_list.setCurrentIndex(m_list.model()->index(0, 0));
        m_list.setFocus(Qt::TabFocusReason);
        // Swallows the key so that the search field does not handle it too.
        return true;
    }

private:
    QAbstractItemView& m_list;
};

} // namespace

QList<NamedKey> toolWindowKeys()
{
    return {{QStringLiteral("Close the window"), CloseKey}, {QStringLiteral("Help on the window"), HelpKey}};
}

void addToolWindowKeys(QWidget& window, const QString& helpSection)
{
    auto* close = new QAction(QStringLiteral("Close"), &window);
    close->setObjectName("ToolWindowClose");
    close->setShortcut(CloseKey);
    // The key works wherever the focus is inside this window, and not while another window is
    // active.
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);

    auto* help = new QAction(QStringLiteral("Help"), &window);
    help->setObjectName("ToolWindowHelp");
    help->setShortcut(HelpKey);
    help->setShortcutContext(Qt::WindowShortcut);
    // Captures the section by value, since the reference parameter may be gone when the key is
    // pressed.
    QObject::connect(help, &QAction::triggered, &window,
                     [helpSection] { FrmHelp::showHelp(ManualResourcePath, helpSection); });
    window.addAction(help);
}

void searchLeadsInto(QLineEdit& search, QAbstractItemView& list)
{
    search.installEventFilter(new DownIntoList(search, list));
}

} // namespace tw

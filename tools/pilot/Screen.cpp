/*
 * Reads the window's item tree for what is shown, and sends mouse and key events for what is
 * tapped or typed. A control is within reach if a press at its centre would go to it, which
 * `pointOn` settles by asking `takerAt`. `tap` tries the visible controls of that name first, then
 * scrolls the lists in search of one, and throws a `CommandError` with the reason if both fail.
 * The tree is walked anew for each question, as it can change between them.
 */
#include "pilot/Screen.h"

#include "pilot/CommandError.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Goes by class name, because Qt keeps these classes out of its public headers.
bool isEntry(const QObject& object)
{
    return object.inherits("QQuickTextInput") || object.inherits("QQuickTextEdit");
}

bool takesTaps(const QQuickItem& item)
{
    if (item.inherits("QQuickMouseArea") || isEntry(item))
        return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.property("enabled").toBool();
    // A tap handler is an object but not an item, so it is found in `children()` and would be
    // missing from `childItems()`.
    return std::ranges::any_of(item.children(),
                               [](const QObject* child) { return child->inherits("QQuickTapHandler"); });
}

bool scrolls(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable") && item.property("interactive").toBool();
}

/// The item that a press at this place in the window is offered to first.
QQuickItem* takerAt(QQuickItem& item, QPointF place)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const auto isInside = [&] { return item.contains(item.mapFromScene(place)); };
    // Only a clipping item rules out its children here. Otherwise they may stick out of their
    // parent and still be pressed, so the search goes on even if the place is outside the item.
    if (item.clip() && !isInside())
        return nullptr;

    const auto takes = [&] { return (takesTaps(item) || scrolls(item)) && isInside(); };
    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z must keep their order, as the later one lies on top. With A, B and C at
    // z 0, 1 and 0 the sort gives A, C, B, and the loop asks B, C, then A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        // Children with a negative z lie behind their parent, so the parent gets its turn before
        // the first of them.
        if ((*child)->z() < 0 && takes())
            return &item;
        if (QQuickItem* taker = takerAt(**child, place))
            return taker;
    }
    return takes() ? &item : nullptr;
}

/// Lays the items out on the way, which otherwise only happens when a frame is drawn.
void collectVisible(QQuickItem& item, QList<QQuickItem*>& items)
{
    // Opacity is passed down by multiplication, so nothing below an item at 0 can be seen either.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    item.ensurePolished();
    items.append(&item);
    for (QQuickItem* child : item.childItems())
        collectVisible(*child, items);
    // Laying out the children can make this item need another layout, so it is brought up to date
    // once more.
    item.ensurePolished();
}

QRectF areaOf(const QQuickItem& item)
{
    return item.mapRectToScene({QPointF(), item.size()});
}

/// One direction in which a list scrolls.
struct ScrollAxis {
    const char* position;
    const char* origin;
    const char* extent;
    const char* window;
};

constexpr std::array kScrollAxes{ScrollAxis{"contentY", "originY", "contentHeight", "height"},
                                 ScrollAxis{"contentX", "originX", "contentWidth", "width"}};

} // namespace

QList<QQuickItem*> Screen::visibleItems() const
{
    QList<QQuickItem*> items;
    collectVisible(*window_.contentItem(), items);
    return items;
}

QStringList Screen::texts() const
{
    QStringList texts;
    for (const QQuickItem* item : visibleItems()) {
        if (item->inherits("QQuickText") || isEntry(*item))
            texts.append(item->property("text").toString());
    }
    // Icons are glyphs of a font, from Unicode's private area.
    texts.removeIf([](const QString& text) {
        // Only an icon that stands alone is dropped; one within a longer text stays.
        return text.isEmpty() || (text.size() == 1 && text.front().category() == QChar::Other_PrivateUse);
    });
    return texts;
}

QList<Screen::Control> Screen::controls() const
{
    QList<Control> controls;
    for (QQuickItem* item : visibleItems()) {
        // A named control that is covered, or whose centre is scrolled out of the window, is left
        // out.
        if (!item->objectName().isEmpty() && takesTaps(*item) && pointOn(*item))
            controls.append({item->objectName(), areaOf(*item)});
    }
    return controls;
}

QVariant Screen::viewProperty(const char* name) const
{
    // Parents come before their children, so the outermost item with the property decides.
    for (const QQuickItem* item : visibleItems()) {
        if (QVariant value = item->property(name); value.isValid())
            return value;
    }
    return {};
}

bool Screen::isLoadingPictures() const
{
    constexpr int loading = 2; // Image.Loading
    return std::ranges::any_of(visibleItems(), [](const QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
    });
}

QList<QQuickItem*> Screen::visibleControls(const QString& name) const
{
    QList<QQuickItem*> controls = visibleItems();
    controls.removeIf([&name](const QQuickItem* item) { return item->objectName() != name; });
    return controls;
}

std::optional<QPoint> Screen::pointOn(QQuickItem& control) const
{
    const QPoint centre = areaOf(control).center().toPoint();
    if (!QRect(QPoint(), window_.size()).contains(centre))
        return std::nullopt;
    // An unnamed piece of a control, such as the field inside an entry, counts as the control.
    const QQuickItem* taker = takerAt(*window_.contentItem(), centre);
    // The climb stops at the first named item. A press that lands on a named button inside the
    // control therefore counts as that button's, and the control is not reached.
    while (taker && taker != &control && taker->objectName().isEmpty())
        taker = taker->parentItem();
    return taker == &control ? std::optional(centre) : std::nullopt;
}

std::optional<QPoint> Screen::reach(const QString& name) const
{
    for (QQuickItem* control : visibleControls(name)) {
        if (const auto point = pointOn(*control))
            return point;
    }
    return std::nullopt;
}

std::optional<QPoint> Screen::reachByScrolling(const QString& name) const
{
    // Scrolling one list can destroy another inside it; a `QPointer` then turns null instead of
    // dangling.
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : visibleItems()) {
        if (scrolls(*item))
            lists.append(item);
    }
    for (const QPointer<QQuickItem>& list : lists) {
        for (const ScrollAxis& axis : kScrollAxes) {
            const auto read = [&list](const char* property) { return list->property(property).toDouble(); };
            const auto furthest = [&] { return read(axis.extent) - read(axis.window); };
            // A window of 0 would also make the step 0, and the loop below would never end.
            if (!list || read(axis.window) <= 0 || furthest() <= 0)
                continue;
            const double before = read(axis.position);
            const double step = read(axis.window) / 2;
            // Moves by half a window, so that neighbouring stops overlap. With a window of 400 and
            // an extent of 900, the step is 200 and the furthest offset 500, giving stops at 0,
            // 200, 400 and 500.
            for (int steps = 0; steps * step < furthest() + step; ++steps) {
                // Offsets count from the list's origin, which need not be 0.
                list->setProperty(axis.position, read(axis.origin) + std::min(steps * step, furthest()));
                // The list stays where it is on success, because the point holds only for this
                // position.
                if (const auto point = reach(name))
                    return point;
            }
            // Not found along this axis, so the list goes back to where the player had it.
            list->setProperty(axis.position, before);
        }
    }
    return std::nullopt;
}

QString Screen::whyUnreachable(const QString& name) const
{
    const QList<QQuickItem*> controls = visibleControls(name);
    if (controls.isEmpty())
        return name + " is hidden";
    const auto isEnabled = [](const QQuickItem* item) { return item->property("enabled").toBool(); };
    // One enabled control of that name is enough to rule out "is disabled" as the reason.
    return name + (std::ranges::any_of(controls, isEnabled) ? " is covered" : " is disabled");
}

void Screen::tap(const QString& name)
{
    // Tried before any scrolling, so that a control already in reach is tapped without moving a
    // list.
    std::optional<QPoint> point = reach(name);
    if (!point)
        point = reachByScrolling(name);
    if (!point)
        throw CommandError{whyUnreachable(name)};

    QTest::mouseClick(&window_, Qt::LeftButton, {}, *point);
    // A finger does not hover.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window_, &leave);
}

void Screen::type(const QString& text)
{
    const QQuickItem* entry = window_.activeFocusItem();
    if (!entry || !isEntry(*entry) || !entry->isVisible())
        throw CommandError{"no entry has the focus"};

    // Selects and deletes what is there, so the text replaces it; an empty text just clears the
    // entry.
    QTest::keyClick(&window_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window_, Qt::Key_Backspace);
    // Goes by code points: U+1F600 takes two UTF-16 units but must arrive as one key event, not as
    // two halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
}

void Screen::pressBack()
{
    QTest::keyClick(&window_, Qt::Key_Escape);
}

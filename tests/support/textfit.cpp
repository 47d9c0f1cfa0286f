/*
 * Finds the texts in a widget tree that cannot be read in full, without drawing anything. Checker
 * visits the root and its visible descendants, and for each kind of widget rebuilds the rectangle
 * that the style or the widget leaves for the text, then measures the text with the widget's own
 * font. A text too wide for its room is reported at once; others mostly go on to place(), which
 * compares the drawn rectangle with what is visible, with the widgets on top and with the
 * neighbours. These comparisons are made in the root's coordinates. The findings collect as
 * readable lines in one list, so the geometry must be final before the check runs.
 */
#include "textfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPicture>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <cmath>

namespace {

// Stands for no limit when a plain text is measured: for the height in every case, for the width
// when the label does not wrap.
constexpr int kLargeExtent = 100000;

// A text's extent holds the side bearing of its last glyph and the line's leading: one
// pixel of it may be lost on each axis without a glyph losing ink.
constexpr int kTolerance = 1;

// The room a text keeps on its left and right from the widgets beside it, so that it reads
// as the text of its own widget, and from the frame of its button.
constexpr int kGap = 2;

// Rich text goes through a document, which drops the tags and resolves the entities. Text that Qt
// does not take for rich comes back unchanged, mnemonic ampersands included.
QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Names the widget from the root down, with the class name where an object name is missing, such
// as "Dialog/QWidget/speedLabel". The walk goes upwards, hence the prepending, and ends at the
// root or at the topmost parent.
QString objectPath(const QWidget *widget, const QWidget *root)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
        if (w == root)
            break;
    }
    return names.join(QLatin1Char('/'));
}

// Whether the tool tip holds the whole text, so that the user can read what is cut.
bool toolTipHolds(const QString &toolTip, QString text)
{
    // Mnemonic marks are not in the tool tip: "&Speed limit" has to be found in "Speed limit of
    // the road". Both sides are also simplified, so a line break in one and a space in the other
    // still match.
    text.remove(QLatin1Char('&'));
    const QString shown = plainText(text).simplified();
    // Every string contains the empty one, so an empty text must be ruled out first.
    return !shown.isEmpty() && plainText(toolTip).simplified().contains(shown);
}

// Containers that draw nothing of their own: what lies under them shows through.
bool drawsNothing(const QWidget *widget)
{
    // A filled background hides what lies under it, even on a bare container.
    if (widget->autoFillBackground())
        return false;
    const QMetaObject *meta = widget->metaObject();
    // The exact class is compared, not a cast: a subclass with its own meta-object may paint
    // something and therefore counts as drawing.
    if (meta == &QWidget::staticMetaObject)
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // An empty label still draws when it has a frame, a pixmap, a movie or a picture. Only one
        // without any of these is as transparent as a plain container.
        return label->frameShape() == QFrame::NoFrame && label->text().isEmpty()
               && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie()
               && label->picture(Qt::ReturnByValue).isNull();
    }
    if (meta == &QFrame::staticMetaObject)
        return static_cast<const QFrame *>(widget)->frameShape() == QFrame::NoFrame;
    // Anything unknown counts as drawing, so a new kind of widget is treated as an obstacle until
    // it is listed here.
    return false;
}

// The result may be larger than `within` and stick out of it, which is what place() looks for: a
// width of 120 centred in 100 px starts at -10. The direction is fixed to left-to-right, so a
// caller that follows the layout direction has to resolve its alignment first.
QRect alignedRect(const QSize &size, const QRect &within, Qt::Alignment alignment = Qt::AlignCenter)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, within);
}

// Holds the state of one pass: the root that gives the coordinates and the misfits found so far.
// The check methods only differ in how they find a text's room; place() and misfit() are the
// common end of them.
class Checker
{
public:
    explicit Checker(QWidget *root)
        : m_root(root)
    {
    }

    QStringList run()
    {
        // findChildren() searches all levels but leaves out the root itself, which may be a label
        // or a button of its own.
        QList<QWidget *> widgets = m_root->findChildren<QWidget *>();
        widgets.prepend(m_root);
        for (QWidget *widget : widgets) {
            // A child window, such as a dialog or a popup, has its own place on the screen and is
            // not cut by the root.
            if (widget->isWindow() && widget != m_root)
                continue;
            // isVisibleTo() asks whether the widget would show if the root did, so the root need
            // not be on the screen. Pages of a stack that are not current are hidden and skipped.
            if (widget != m_root && !widget->isVisibleTo(m_root))
                continue;
            // Style sheets and style fonts take effect when a widget is polished, normally at its
            // first show. Measuring before that could use another font than the one drawn.
            widget->ensurePolished();
            check(widget);
        }
        return m_misfits;
    }

private:
    // Each widget gets at most one check, the first whose class matches, and subclasses go with
    // their base. Kinds that are not listed are passed over. The line edits inside spin boxes
    // arrive here as widgets too, and checkLineEdit() drops them.
    void check(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
            checkIndicatorButton(checkBox, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *push = qobject_cast<QPushButton *>(widget))
            checkPushButton(push);
        else if (auto *tool = qobject_cast<QToolButton *>(widget))
            checkToolButton(tool);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkComboBox(combo);
        else if (auto *tabBar = qobject_cast<QTabBar *>(widget))
            checkTabBar(tabBar);
        else if (auto *groupBox = qobject_cast<QGroupBox *>(widget))
            checkGroupBox(groupBox);
        else if (auto *spinBox = qobject_cast<QAbstractSpinBox *>(widget))
            checkSpinBox(spinBox);
        else if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
            checkLineEdit(lineEdit);
        else if (auto *view = qobject_cast<QGraphicsView *>(widget))
            checkGraphicsView(view);
    }

    // The offset that turns a widget's coordinates into the root's. mapTo() needs the root among
    // the widget's parents, which holds for all that run() visits.
    QPoint origin(const QWidget *widget) const
    {
        return widget == m_root ? QPoint(0, 0) : widget->mapTo(m_root, QPoint(0, 0));
    }

    // Where `widget` can be seen, in the root's coordinates: its rectangle cut by every
    // parent's up to the root.
    QRect visibleRect(const QWidget *widget) const
    {
        // A label 40 px wide at x 90 of a parent 100 px wide keeps 10 px. The loop steps to the
        // parent before cutting, so the root's own rectangle is applied too before the loop ends.
        QRect visible(origin(widget), widget->size());
        for (const QWidget *w = widget; w && w != m_root;) {
            w = w->parentWidget();
            if (!w)
                break;
            visible &= QRect(origin(w), w->size());
        }
        return visible;
    }

    // The first widget drawn above `widget` (a later sibling of it or of one of its parents)
    // over part of `area` (root coordinates), or none.
    const QWidget *coveringWidget(const QWidget *widget, const QRect &area) const
    {
        // Siblings of the parents matter as well: a widget above a parent covers everything inside
        // that parent.
        for (const QWidget *w = widget; w && w != m_root; w = w->parentWidget()) {
            const QWidget *parent = w->parentWidget();
            if (!parent)
                break;
            const QObjectList &siblings = parent->children();
            // Qt keeps child widgets in stacking order, so only those after `w` are painted over
            // it. The const_cast serves the type of indexOf() alone.
            for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
                const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
                if (!sibling || sibling->isWindow() || !sibling->isVisibleTo(m_root))
                    continue;
                if (const QWidget *cover = coverIn(sibling, area))
                    return cover;
            }
        }
        return nullptr;
    }

    // The first other widget that draws something within `area` (root coordinates), above
    // or below `widget` (a sibling of it or of one of its parents): a text that runs into
    // it, or ends where it begins, does not read as the text of its own widget. The widget's
    // parents and children are not its neighbours.
    const QWidget *neighbourWithin(const QWidget *widget, const QRect &area) const
    {
        // At each level `w` is the widget itself or one of its parents, and skipping it keeps the
        // text's own branch out of the search. Unlike in coveringWidget(), the siblings before it
        // count too, since stacking does not matter here.
        for (const QWidget *w = widget; w && w != m_root; w = w->parentWidget()) {
            const QWidget *parent = w->parentWidget();
            if (!parent)
                break;
            for (const QObject *child : parent->children()) {
                const auto *sibling = qobject_cast<const QWidget *>(child);
                if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(m_root))
                    continue;
                if (const QWidget *near = coverIn(sibling, area))
                    return near;
            }
        }
        return nullptr;
    }

    // Searches a subtree for something drawn within the area. A container that draws nothing is
    // not an obstacle itself, but its visible children may be, so the search goes down into it.
    // Where its rectangle misses the area the search ends, because children are cut to their
    // parent.
    const QWidget *coverIn(const QWidget *widget, const QRect &area) const
    {
        if (!QRect(origin(widget), widget->size()).intersects(area))
            return nullptr;
        if (!drawsNothing(widget))
            return widget;
        for (const QObject *child : widget->children()) {
            const auto *w = qobject_cast<const QWidget *>(child);
            if (w && !w->isWindow() && w->isVisibleTo(m_root)) {
                if (const QWidget *cover = coverIn(w, area))
                    return cover;
            }
        }
        return nullptr;
    }

    // `drawn` is where the widget draws `text`, in the widget's coordinates.
    void place(const QWidget *widget, const QString &text, const QRect &drawn, const QString &toolTip,
               const QString &what = QString())
    {
        // The tests run from the gravest to the mildest and stop at the first that fails, so one
        // text gives at most one line here: cut off, then covered, then too close to a neighbour.
        const QRect inRoot = drawn.translated(origin(widget));
        const QRect visible = visibleRect(widget);
        // The spare pixel may be lost at the right and bottom or at the left and top, but not on
        // opposite sides at once. In 100 visible pixels, a centred text of 101 px passes, while
        // one of 102 sticks out by one on each side and fails.
        if (!visible.adjusted(0, 0, kTolerance, kTolerance).contains(inRoot)
            && !visible.adjusted(-kTolerance, -kTolerance, 0, 0).contains(inRoot)) {
            // Without any overlap the intersection is empty and the report reads 0x0 px.
            const QRect seen = visible & inRoot;
            misfit(widget, text,
                   QStringLiteral("needs %1x%2 px, %3x%4 px of it are seen")
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(seen.width())
                       .arg(seen.height()),
                   toolTip, what);
        } else if (const QWidget *cover = coveringWidget(widget, inRoot.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance))) {
            // The searched area leaves out the outermost pixel of the text on every side, so a
            // widget that only touches the text's edge does not count as covering it.
            misfit(widget, text, QStringLiteral("covered by %1").arg(objectPath(cover, m_root)), toolTip, what);
        } else if (const QWidget *near = drawsNoFrame(widget)
                                             ? neighbourWithin(widget, inRoot.adjusted(-kGap, kTolerance, kGap, -kTolerance))
                                             : nullptr) {
            // The area is widened by kGap to the left and right: a text drawn from x 10 to 59 is
            // searched from 8 to 61. It is one pixel smaller at the top and bottom, so rows
            // stacked directly on each other do not collide.
            misfit(widget, text, QStringLiteral("runs into %1").arg(objectPath(near, m_root)), toolTip, what);
        }
    }

    // Widgets whose text stands free, with no frame of their own between it and the widgets
    // beside it: labels, check boxes, radio buttons and the titles of group boxes.
    static bool drawsNoFrame(const QWidget *widget)
    {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return label->frameShape() == QFrame::NoFrame;
        return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)
               || qobject_cast<const QGroupBox *>(widget);
    }

    // A tool tip stands in only for a text the widget elides, so that the user sees that the
    // text goes on: a clipped one ends without a sign.
    void misfit(const QWidget *widget, const QString &text, const QString &why, const QString &toolTip,
                const QString &what = QString())
    {
        const bool elided = qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTabBar *>(widget);
        if (elided && toolTipHolds(toolTip, text))
            return;
        // All five parts go into one arg() call, which fills them in a single pass: a "%1" inside
        // a widget's text is then not taken for a placeholder. `why` arrives with its numbers
        // already filled in.
        m_misfits << QStringLiteral("%1 %2%3 \"%4\": %5")
                         .arg(objectPath(widget, m_root), QString::fromLatin1(widget->metaObject()->className()),
                              what.isEmpty() ? QString() : QLatin1Char(' ') + what, plainText(text).simplified(),
                              why);
    }

    // Rebuilds the label's layout in three steps: the room left for the text, the size the text
    // needs in it, and the tests. A wrapped text can fail by a word wider than the room or by
    // hand-made lines that break again; otherwise place() judges the whole block, including a
    // height that outgrows the label.
    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        // A label that shows a picture, in rich text or not, shows no text.
        if (plainText(text).remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty()
            || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        // Where QLabel lays its text out: the contents less the margin and the indent.
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        // In a right-to-left layout, left and right change places unless the alignment is
        // absolute. The indent below must come off the side where the text really starts.
        const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        int indent = label->indent();
        // A negative indent means automatic: with a frame it is half the width of an "x" less the
        // margin, without one it is nothing. An "x" of 8 px and a margin of 1 give 3; a margin of
        // 4 gives 0 and the room stays as it is.
        if (indent < 0 && label->frameWidth())
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        // The indent only counts at the edges the text is aligned to, so a text centred both ways
        // keeps the full room.
        if (indent > 0) {
            if (alignment & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (alignment & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (alignment & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (alignment & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }

        // Follows the label's own choice of format, since tags in a text set as plain are drawn as
        // characters and take up width.
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const bool wrap = label->wordWrap();
        QSize needed;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // A document has a margin by default, which would be added to the measured size.
            document.setDocumentMargin(0);
            document.setHtml(text);
            document.setTextWidth(wrap ? room.width() : -1);
            // When wrapping, size() reports the width that was set, so only idealWidth() reveals a
            // word that is wider. Fractions are rounded up, 80.2 to 81, so that the need is not
            // understated.
            needed = QSize(int(std::ceil(wrap ? document.idealWidth() : document.size().width())),
                           int(std::ceil(document.size().height())));
        } else {
            // With a buddy, "&" marks the shortcut and is not drawn. Without one it is an ordinary
            // character and has to be measured.
            int flags = Qt::TextExpandTabs | (label->buddy() ? Qt::TextShowMnemonic : 0);
            if (wrap)
                flags |= Qt::TextWordWrap;
            // Words are not broken, so the measured rectangle can be wider than the bounds when a
            // single word does not fit. The open height lets a wrapped text grow by as many lines
            // as it takes.
            const QRect bounds(0, 0, wrap ? room.width() : kLargeExtent, kLargeExtent);
            needed = label->fontMetrics().boundingRect(bounds, flags, text).size();
        }
        if (wrap && needed.width() > room.width() + kTolerance) {
            misfit(label, text,
                   QStringLiteral("a word needs %1 px, the label has %2").arg(needed.width()).arg(room.width()),
                   label->toolTip());
            return;
        }
        // Compares the lines the text has by its own breaks with those it gets at the label's
        // width. Two hand-made lines shown as three are reported; a paragraph written as one long
        // line may wrap freely, since writtenInLines() needs at least two lines.
        if (wrap) {
            const QStringList lines = laidOutLines(label, text, rich, -1);
            const int shown = laidOutLines(label, text, rich, room.width()).size();
            if (shown > lines.size() && writtenInLines(lines)) {
                misfit(label, text,
                       QStringLiteral("the label's width breaks its %1 lines into %2").arg(lines.size()).arg(shown),
                       label->toolTip());
                return;
            }
        }
        place(label, text, alignedRect(needed, room, alignment), label->toolTip());
    }

    // The lines the label lays its text out in at `width` (-1: only at its own line breaks).
    static QStringList laidOutLines(const QLabel *label, const QString &text, bool rich, int width)
    {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        document.setTextWidth(width);
        document.size(); // lays the document out
        QStringList lines;
        // A block is a paragraph, and a line break inside it adds lines to the same block. Lines
        // are therefore taken from each block's layout, not counted by blocks.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                lines << block.text().mid(line.textStart(), line.textLength());
            }
        }
        return lines;
    }

    // Whether the text was broken into lines by hand: a line ends inside its sentence and
    // the next goes on with it. Such lines are meant to be read as they are written.
    static bool writtenInLines(const QStringList &lines)
    {
        static const QString sentenceEnds = QStringLiteral(".!?:;\u2026");
        // "Choose the road" followed by "and the day" counts as broken by hand, because the first
        // line ends in a letter. "Choose a road." before another sentence does not. An empty line
        // on either side separates paragraphs and proves nothing.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (!line.isEmpty() && !lines.at(i + 1).trimmed().isEmpty() && !sentenceEnds.contains(line.back()))
                return true;
        }
        return false;
    }

    // The size of icon and text side by side with 4 px between them: an icon of 16x16 and a text
    // of 50x14 give 70x16. The mnemonic mark is not measured.
    static QSize iconAndText(const QAbstractButton *button)
    {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (button->icon().isNull())
            return text;
        const QSize icon = button->iconSize();
        return QSize(icon.width() + 4 + text.width(), qMax(icon.height(), text.height()));
    }

    void checkPushButton(QPushButton *button)
    {
        if (button->text().trimmed().isEmpty())
            return;
        // initStyleOption() is protected in QPushButton, so the option is filled by hand. The
        // features belong to it because a style may leave less room in a default button or in one
        // with a menu arrow.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A text that fills the button to its frame reads as cut.
        const QSize needed = iconAndText(button);
        // No tolerance applies here, the gap is required in full: a content of 60 px needs 64, so
        // a room of 63 is reported and one of 64 passes.
        if (needed.width() + 2 * kGap > room.width()) {
            misfit(button, button->text(),
                   QStringLiteral("needs %1 px and %2 px on each side, the button has %3")
                       .arg(needed.width())
                       .arg(kGap)
                       .arg(room.width()),
                   button->toolTip());
            return;
        }
        place(button, button->text(), alignedRect(needed, room), button->toolTip());
    }

    // The caller names the style element that holds the text beside the indicator. There is no
    // width test of its own: a text that is too wide extends to the right of that room, and
    // place() finds it where it passes the widget's edge.
    void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        place(button, button->text(), alignedRect(iconAndText(button), room, Qt::AlignLeft | Qt::AlignVCenter),
              button->toolTip());
    }

    // A tool button draws its label inside its frame: the text under the icon, beside it or
    // alone, and elides it in the middle when it is too wide.
    void checkToolButton(QToolButton *button)
    {
        if (button->text().trimmed().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        QStyleOptionToolButton option;
        option.initFrom(button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        QRect room = button->rect().adjusted(frame, frame, -frame, -frame);
        // Without an icon the size is zero, so neither branch below applies and the text is
        // centred in the whole room, whatever the button style says.
        const QSize icon = button->icon().isNull() ? QSize(0, 0) : button->iconSize();
        Qt::Alignment alignment = Qt::AlignCenter;
        // The icon's height and 3 px go off the top and 1 px off the bottom: a room 56 px high
        // with an icon of 32 leaves 20 for the text.
        if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && icon.height() > 0)
            room.adjust(0, icon.height() + 3, 0, -1);
        else if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && icon.width() > 0) {
            room.adjust(icon.width() + 4, 0, 0, 0);
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // Must come before place(), which compares with the whole widget and would accept a text
        // that has already run into the frame or the icon's share.
        if (text.width() > room.width() + kTolerance) {
            misfit(button, button->text(),
                   QStringLiteral("needs %1 px, the label has %2 (elided)").arg(text.width()).arg(room.width()),
                   button->toolTip());
            return;
        }
        place(button, button->text(), alignedRect(text, room, alignment), button->toolTip());
    }

    // The box shows the chosen item in its edit field, elided when it is wider: every item
    // can be the chosen one.
    void checkComboBox(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        option.currentText = combo->currentText();
        // The style takes off the frame and the arrow, so the field is narrower than the box. It
        // depends on the box, not on the item, and is asked for once.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics metrics = combo->fontMetrics();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (text.trimmed().isEmpty())
                continue;
            // Items are shown on one line, so the height is that of the font. An icon adds its
            // width and a gap of 4 px.
            QSize size(metrics.horizontalAdvance(text), metrics.height());
            if (!combo->itemIcon(i).isNull())
                size.rwidth() += combo->iconSize().width() + 4;
            // The item's own tool tip and the box's are joined, so either of them may hold the
            // full text for misfit().
            const QString toolTip =
                combo->itemData(i, Qt::ToolTipRole).toString() + QLatin1Char(' ') + combo->toolTip();
            const QString what = QStringLiteral("item %1").arg(i);
            if (size.width() > field.width() + kTolerance) {
                misfit(combo, text,
                       QStringLiteral("needs %1 px, the field has %2").arg(size.width()).arg(field.width()), toolTip,
                       what);
                // Goes on with the next item, so every item that is too wide is listed in one run.
                continue;
            }
            place(combo, text, alignedRect(size, field, Qt::AlignLeft | Qt::AlignVCenter), toolTip, what);
        }
    }

    void checkTabBar(QTabBar *tabBar)
    {
        for (int i = 0; i < tabBar->count(); ++i) {
            if (!tabBar->isTabVisible(i) || tabBar->tabText(i).trimmed().isEmpty())
                continue;
            QStyleOptionTab option;
            option.initFrom(tabBar);
            option.shape = tabBar->shape();
            // initFrom() set the rectangle of the whole bar; the style needs that of the single
            // tab to work out its text's place.
            option.rect = tabBar->tabRect(i);
            option.text = tabBar->tabText(i);
            option.icon = tabBar->tabIcon(i);
            option.iconSize = tabBar->iconSize();
            option.documentMode = tabBar->documentMode();
            const QRect room = tabBar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabBar);
            const QSize text = tabBar->fontMetrics().size(Qt::TextShowMnemonic, option.text);
            const bool vertical = option.shape == QTabBar::RoundedWest || option.shape == QTabBar::RoundedEast
                                  || option.shape == QTabBar::TriangularWest
                                  || option.shape == QTabBar::TriangularEast;
            const int length = vertical ? room.height() : room.width();
            const QString what = QStringLiteral("tab %1").arg(i);
            if (length + kTolerance < text.width()) {
                misfit(tabBar, option.text,
                       QStringLiteral("needs %1 px, the tab gives %2").arg(text.width()).arg(length),
                       tabBar->tabToolTip(i), what);
            } else {
                // The width is settled by now, so the whole tab is placed rather than its text. A
                // tab that lies partly beyond the bar's edge, for instance in a scrolled bar, is
                // reported as well.
                place(tabBar, option.text, option.rect, tabBar->tabToolTip(i), what);
            }
        }
    }

    void checkGroupBox(QGroupBox *groupBox)
    {
        if (groupBox->title().trimmed().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(groupBox);
        option.text = groupBox->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(groupBox->alignment());
        // The style places the title according to these parts: a check box in front of the title
        // moves the title along, which can push it out of a narrow box.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (groupBox->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (groupBox->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label =
            groupBox->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, groupBox);
        // The style makes the title's rectangle as wide as the title: what can cut it is the
        // box, too narrow for it, or a parent.
        const QSize text = groupBox->fontMetrics().size(Qt::TextShowMnemonic, option.text);
        // The smaller of both sizes is used, so that padding in the style's rectangle does not
        // count as text: a title of 80x14 in a rectangle of 84x16 is placed as 80x14 in its
        // middle.
        const QRect drawn = alignedRect(QSize(qMin(text.width(), label.width()), qMin(text.height(), label.height())), label);
        place(groupBox, option.text, drawn, groupBox->toolTip());
    }

    // The line edit of a spin box shows every value of the range with its prefix and suffix.
    void checkSpinBox(QAbstractSpinBox *spinBox)
    {
        // QAbstractSpinBox::lineEdit() is protected, so the edit is looked up as a child. The text
        // is drawn there, which makes the edit's room the one that counts.
        auto *edit = spinBox->findChild<QLineEdit *>();
        if (!edit || !edit->isVisibleTo(m_root))
            return;
        QStringList texts;
        if (auto *spin = qobject_cast<QSpinBox *>(spinBox)) {
            // The two ends stand for the whole range, together with the value shown now. A box
            // from 0 to 120 with the suffix " km/h" is measured with "0 km/h" and "120 km/h".
            for (int value : {spin->minimum(), spin->maximum(), spin->value()}) {
                const QString number = value == spin->minimum() && !spin->specialValueText().isEmpty()
                                           ? spin->specialValueText()
                                           : spin->locale().toString(value);
                texts << spin->prefix() + number + spin->suffix();
            }
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(spinBox)) {
            // textFromValue() applies the number of decimals, so 5 in a box with two decimals is
            // measured with both zeros.
            for (double value : {spin->minimum(), spin->maximum(), spin->value()}) {
                const QString number = value == spin->minimum() && !spin->specialValueText().isEmpty()
                                           ? spin->specialValueText()
                                           : spin->textFromValue(value);
                texts << spin->prefix() + number + spin->suffix();
            }
        } else {
            // Other kinds, such as date and time edits, have no common way to ask for their range,
            // so only the text shown now is measured.
            texts << edit->displayText();
        }
        // The current value is often one of the ends and would otherwise be reported twice.
        texts.removeDuplicates();
        for (const QString &text : texts)
            checkEditText(edit, text, spinBox->toolTip(), spinBox);
    }

    void checkLineEdit(QLineEdit *edit)
    {
        // The edits inside spin boxes and editable combo boxes are measured through their owners.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || qobject_cast<QComboBox *>(edit->parentWidget()))
            return;
        // displayText() is what is drawn: in a password field the mask characters, not the text.
        checkEditText(edit, edit->displayText(), edit->toolTip(), edit);
    }

    // QLineEdit draws its text in its contents less the text margins, 2 px in from each side
    // for the cursor.
    void checkEditText(QLineEdit *edit, const QString &text, const QString &toolTip, const QWidget *owner)
    {
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // If the style gives 96 px and there are no text margins, 92 remain for the text.
        const QRect room = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins())
                               .adjusted(2, 0, -2, 0);
        const int width = edit->fontMetrics().horizontalAdvance(text);
        if (width > room.width() + kTolerance) {
            // Names the owner, so a spin box is reported under its own name instead of that of its
            // inner edit.
            misfit(owner, text, QStringLiteral("needs %1 px, the field has %2").arg(width).arg(room.width()),
                   toolTip);
            return;
        }
        const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        // Takes the full height of the room, so vertically it is the field that has to be visible,
        // not the font's line. Only the horizontal alignment matters then.
        const QRect drawn = alignedRect(QSize(width, room.height()), room, alignment & Qt::AlignHorizontal_Mask);
        place(edit, text, drawn, toolTip);
    }

    // Charts elide the axis labels that have no room with "...".
    void checkGraphicsView(QGraphicsView *view)
    {
        if (!view->scene())
            return;
        // These are all items of the scene, also those outside the part the view shows at the
        // moment.
        const QList<QGraphicsItem *> items = view->scene()->items();
        for (const QGraphicsItem *item : items) {
            if (!item->isVisible())
                continue;
            QString text;
            // A simple text item is not a QObject, so qobject_cast cannot be used. Other kinds of
            // items leave the text empty, and it matches neither ending below.
            if (const auto *textItem = dynamic_cast<const QGraphicsTextItem *>(item))
                text = textItem->toPlainText();
            else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                text = simple->text();
            // The item holds the shortened text only, so its ending is the one sign to go by. Both
            // three dots and the single ellipsis character are recognised.
            if (text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026)))
                misfit(view, text, QStringLiteral("elided in the drawing"), view->toolTip());
        }
    }

    // Not owned; it has to outlive the checker.
    QWidget *m_root;
    // In the order of the visit: the root first, then its descendants as findChildren() lists
    // them.
    QStringList m_misfits;
};

} // namespace

// Each call uses a new Checker, so findings do not add up between calls. An empty list means that
// no misfit was found. The root must not be null, as it is dereferenced at once, and it has to be
// laid out at the size to be judged.
QStringList TextFit::misfits(QWidget *root)
{
    return Checker(root).run();
}

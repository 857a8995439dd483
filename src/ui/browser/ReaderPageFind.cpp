// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/ReaderPageFind.h"

#include "data/PageTextFind.h"
#include "ui/browser/WebBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>

namespace mirtovan {
namespace {

// The scripts keep what they marked in the program's own script world, which lives as long as the document
// and which the page cannot see: the text nodes read, where each starts in the text given, and each match's
// marks.

// Takes the marks of the last find off the page, the text nodes they split joined again.
constexpr char ClearBody[] = R"(
    const last = window.mirtovanFind;
    if (last) {
        const parents = new Set();
        for (const marks of last.matches)
            for (const mark of marks) {
                const parent = mark.parentNode;
                if (!parent)
                    continue;
                while (mark.firstChild)
                    parent.insertBefore(mark.firstChild, mark);
                parent.removeChild(mark);
                parents.add(parent);
            }
        for (const parent of parents)
            parent.normalize();
        if (last.matches.length)
            window.getSelection().removeAllRanges();
        delete window.mirtovanFind;
    })";

// The text the page shows: its text nodes in order, those of elements that are not shown left out, a line
// feed where a line break or a block's edge parts two of them.
constexpr char ReadTextBody[] = R"(
    const nodes = [];
    const starts = [];
    let text = '';
    let parted = false;
    const read = (element) => {
        for (let child = element.firstChild; child; child = child.nextSibling) {
            if (child.nodeType === Node.TEXT_NODE) {
                if (!child.data.length)
                    continue;
                if (parted && text.length)
                    text += '\n';
                parted = false;
                nodes.push(child);
                starts.push(text.length);
                text += child.data;
            } else if (child.nodeType === Node.ELEMENT_NODE) {
                if (child.tagName === 'BR') {
                    parted = true;
                    continue;
                }
                const display = getComputedStyle(child).display;
                if (display === 'none')
                    continue;
                const block = !display.startsWith('inline') && display !== 'contents';
                parted = parted || block;
                read(child);
                parted = parted || block;
            }
        }
    };
    if (document.body)
        read(document.body);
    window.mirtovanFind = {nodes: nodes, starts: starts, matches: [], active: -1};
    return text;)";

// Marks the matches (ranges of the text read, [begin, end) each) and selects match `active`. From the last
// match to the first, so that splitting a text node leaves the places of those before it as they were.
constexpr char MarkBody[] = R"(
    const found = window.mirtovanFind;
    if (!found)
        return;
    const nodeAt = (offset) => {
        let low = 0;
        let high = found.starts.length - 1;
        while (low < high) {
            const middle = (low + high + 1) >> 1;
            if (found.starts[middle] <= offset)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    };
    const wrap = (node, from, to) => {
        if (to < node.data.length)
            node.splitText(to);
        const piece = from > 0 ? node.splitText(from) : node;
        const mark = document.createElement('mirtovan-find');
        mark.style.backgroundColor = '#ffff00';
        piece.parentNode.insertBefore(mark, piece);
        mark.appendChild(piece);
        return mark;
    };
    for (let r = ranges.length - 1; r >= 0; --r) {
        const [begin, end] = ranges[r];
        const marks = [];
        for (let i = nodeAt(end - 1); i >= nodeAt(begin); --i) {
            const node = found.nodes[i];
            const from = Math.max(begin - found.starts[i], 0);
            const to = Math.min(end - found.starts[i], node.data.length);
            if (from < to)
                marks.unshift(wrap(node, from, to));
        }
        found.matches.unshift(marks);
    })";

// Makes match `active` the current one: marked apart from the others, selected and scrolled to.
constexpr char SelectBody[] = R"(
    const shown = window.mirtovanFind;
    if (!shown || !shown.matches[active] || !shown.matches[active].length)
        return;
    if (shown.active >= 0)
        for (const mark of shown.matches[shown.active])
            mark.style.backgroundColor = '#ffff00';
    const marks = shown.matches[active];
    for (const mark of marks)
        mark.style.backgroundColor = '#ff9632';
    shown.active = active;
    const range = document.createRange();
    range.setStart(marks[0].firstChild, 0);
    const lastText = marks[marks.length - 1].firstChild;
    range.setEnd(lastText, lastText.data.length);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    marks[0].scrollIntoView({block: 'center', inline: 'nearest'});)";

QString FunctionCall(const char* parameters, std::initializer_list<const char*> bodies,
                     const QString& arguments) {
    QString script = QStringLiteral("(function (%1) {").arg(QLatin1String(parameters));
    for (const char* body : bodies)
        script += QLatin1String(body);
    return script + QStringLiteral("\n})(%1);").arg(arguments);
}

} // namespace

ReaderPageFind::ReaderPageFind(WebBrowser& browser, QObject* parent) : QObject(parent), Browser(browser) {
    // A new document holds neither the marks nor the scripts' record of them.
    connect(Browser.page(), &QWebEnginePage::loadStarted, this, &ReaderPageFind::Forget);
}

void ReaderPageFind::Forget() {
    ++Request;
    Text.clear();
    Pending = false;
    Count = 0;
    Active = 0;
}

void ReaderPageFind::Find(const QString& text, bool backward) {
    if (text == Text) {
        if (Pending)
            return; // the first match shows once the page's text has been read
        if (Count > 0) {
            Active = (Active + (backward ? Count - 1 : 1)) % Count;
            Browser.RunScript(FunctionCall("active", {SelectBody}, QString::number(Active)));
        }
        emit Found(Count > 0 ? Active + 1 : 0, Count);
        return;
    }
    const unsigned request = ++Request;
    Text = text;
    Pending = true;
    Browser.RunScript(FunctionCall("", {ClearBody, ReadTextBody}, QString()),
                      [this, request, text, backward](const QVariant& pageText) {
                          if (request == Request)
                              ShowMatches(text, pageText.toString(), backward);
                      });
}

void ReaderPageFind::ShowMatches(const QString& text, const QString& pageText, bool backward) {
    Pending = false;
    const std::vector<SourceRange> matches =
        FindPageTextMatches(pageText.toStdU16String(), text.toStdString());
    Count = static_cast<int>(matches.size());
    Active = backward && Count > 0 ? Count - 1 : 0;
    if (Count > 0) {
        QJsonArray ranges;
        for (const SourceRange& match : matches)
            ranges.append(QJsonArray{static_cast<qint64>(match.Begin), static_cast<qint64>(match.End)});
        Browser.RunScript(
            FunctionCall("ranges, active", {MarkBody, SelectBody},
                         QString::fromUtf8(QJsonDocument(ranges).toJson(QJsonDocument::Compact)) +
                             QStringLiteral(", ") + QString::number(Active)));
    }
    emit Found(Count > 0 ? Active + 1 : 0, Count);
}

void ReaderPageFind::Clear() {
    const bool marked = !Text.isEmpty();
    Forget();
    if (marked)
        Browser.RunScript(FunctionCall("", {ClearBody}, QString()));
}

} // namespace mirtovan

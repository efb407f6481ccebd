/*
 * Runs the shared editor and typing contract suites against the editor adapter built on a
 * QTextEdit, and checks that whole documents round-trip through it. QtEditorUnderTest creates a
 * widget, wraps it and hands the widget to Qt for deletion when destroyed, so each factory call
 * gives an independent editor. The round-trip test covers empty, mixed, break-only, boundary and
 * ten-megabyte documents. setRichText must be one undoable step, while loadRichText leaves no
 * history and puts the caret at the end.
 */
#include "app/qt_editor.h"

#include <QApplication>
#include <QTextEdit>

#include "../richtext/editor_contract.h"
#include "bench/sample_document.h"
#include "tests/input/typing_contract.h"

namespace pexira {
namespace {

// A QTextEdit with the adapter that drives it, owned together.
class QtEditorUnderTest : public QtEditor {
public:
    static std::unique_ptr<Editor> make(const BaseFont& base) {
        // The widget is created on the heap and passed to the base by reference. The derived
        // object keeps the pointer only so it can release the widget.
        auto* widget = new QTextEdit;
        auto editor = std::make_unique<QtEditorUnderTest>(widget);
        editor->setBaseFont(base);
        return editor;
    }
    explicit QtEditorUnderTest(QTextEdit* widget) : QtEditor(*widget), widget_(widget) {}
    // deleteLater rather than delete, because the QtEditor base is destroyed after this body and
    // still refers to the widget.
    ~QtEditorUnderTest() override { widget_->deleteLater(); }

private:
    QTextEdit* widget_;
};

INSTANTIATE_TEST_SUITE_P(Qt, EditorContract, ::testing::Values(EditorImpl{"Qt", &QtEditorUnderTest::make}),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Qt, TypingContract, ::testing::Values(EditorImpl{"Qt", &QtEditorUnderTest::make}),
                         [](const auto& info) { return info.param.name; });

const CharFormat kMalayalam{u"ML-Pexira", 12.0};
const CharFormat kEnglish{u"Times New Roman", 11.0, true};

RichText mixed() {
    RichText rt;
    rt.append(u"Ikv\u00A1 sIm", kMalayalam);
    rt.append(u" and English ", kEnglish);
    rt.appendBreak(BreakKind::Line, kEnglish);
    rt.append(u"{Ia\u00ADHu\u00C2", kMalayalam);
    rt.setLastParagraphAlignment(Alignment::Center);
    rt.appendBreak(BreakKind::Paragraph, kMalayalam);
    rt.append(u"ab\u00A0cd", kEnglish);
    rt.setLastParagraphAlignment(Alignment::Right);
    return rt;
}

RichText onlyBreaks() {
    RichText rt;
    rt.appendBreak(BreakKind::Paragraph, kMalayalam);
    rt.appendBreak(BreakKind::Line, kEnglish);
    rt.appendBreak(BreakKind::Paragraph, kEnglish);
    return rt;
}

RichText breakBetweenRuns() {
    // A run that ends on a break's CR, the next starting on its LF.
    RichText rt = RichText::plain(u"one\r\ntwo", kMalayalam);
    FormatChange bold;
    bold.bold = true;
    // Bolds position 3 alone, the CR, so one run ends on it and the plain LF starts the next.
    rt.applyFormat(3, 1, bold);
    return rt;
}

// A whole document into the window and back out again: what Open, the
// whole-document commands and Save rely on.
TEST(QtEditorWholeDocument, ReadsBackWhatItWasGiven) {
    const struct {
        const char* name;
        RichText document;
    } cases[] = {
        {"empty", RichText{}},
        {"mixed runs, breaks, 0xAD and 0xA0", mixed()},
        {"only breaks", onlyBreaks()},
        {"break between runs", breakBetweenRuns()},
        {"ten megabytes", bench::sampleDocument(10u << 20, kMalayalam, kEnglish, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Editor> editor = QtEditorUnderTest::make(BaseFont{u"ML-Pexira", 12.0});
        editor->setPlainText(u"what was there before\r\nis replaced");
        editor->setRichText(c.document);
        EXPECT_TRUE(editor->richText() == c.document);
        EXPECT_EQ(editor->length(), c.document.size());
        // Undo right after setRichText brings back the earlier text, so replacing the document is
        // a single step.
        editor->undo();
        EXPECT_EQ(editor->plainText(), u"what was there before\r\nis replaced");

        // As File > Open puts it in: the same document, no history.
        editor->loadRichText(c.document);
        EXPECT_TRUE(editor->richText() == c.document);
        EXPECT_FALSE(editor->canUndo());
        EXPECT_EQ(editor->selectionStart(), c.document.size());
    }
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

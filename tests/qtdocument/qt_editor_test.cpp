#include "qtdocument/qt_editor.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "../richtext/editor_contract.h"
#include "bench/sample_document.h"
#include "richtext/rtf.h"
#include "tests/input/typing_contract.h"

namespace pexira {
namespace {

// A QTextEdit with the adapter that drives it, owned together.
class QtEditorUnderTest : public QtEditor {
public:
    static std::unique_ptr<Editor> make(const BaseFont& base) {
        auto* widget = new QTextEdit;
        auto editor = std::make_unique<QtEditorUnderTest>(widget);
        editor->setBaseFont(base);
        return editor;
    }
    explicit QtEditorUnderTest(QTextEdit* widget) : QtEditor(*widget), widget_(widget) {}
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
        editor->undo();
        EXPECT_EQ(editor->plainText(), u"what was there before\r\nis replaced");

        // As File > Open puts a file in: the same document, no history, and
        // saved again the same bytes, while a large one is still laid out.
        const std::string file = writeRtf(c.document);
        editor->loadRichText(readRtf(file, CharFormat{u"ML-Pexira", 12.0}));
        EXPECT_TRUE(editor->richText() == c.document);
        EXPECT_TRUE(writeRtf(editor->richText()) == file);
        EXPECT_FALSE(editor->canUndo());
        EXPECT_EQ(editor->selectionStart(), c.document.size());
    }
}

// A whole-document command's result, written back as one undo step while the
// window lays it out in the background.
TEST(QtEditorWholeDocument, AWriteBackLaidOutInTheBackgroundUndoesInOneStep) {
    QTextEdit widget;
    widget.resize(600, 400);
    widget.show();
    QtEditor editor(widget);
    editor.setBaseFont(BaseFont{u"ML-Pexira", 12.0});
    const RichText before = bench::sampleDocument(1u << 20, kMalayalam, kEnglish, 3);
    const RichText after = bench::sampleDocument(1u << 20, kEnglish, kMalayalam, 4);
    editor.loadRichText(before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.backgroundLayout().running(); }, 60000));
    editor.setSelection(10, 5);

    {
        UndoStep step(editor);
        editor.replaceRange(0, editor.length(), after);
    }
    editor.setSelection(editor.length(), 0);
    ASSERT_TRUE(editor.backgroundLayout().running());
    // The caret is at the end and in view at once, and stays in view while
    // the paragraphs above it are measured.
    EXPECT_TRUE(editor.richText() == after);
    EXPECT_EQ(editor.selectionStart(), after.size());
    EXPECT_EQ(widget.textCursor().position(), widget.document()->characterCount() - 1);
    EXPECT_TRUE(widget.viewport()->rect().intersects(widget.cursorRect()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.backgroundLayout().running(); }, 60000));
    EXPECT_EQ(editor.selectionStart(), after.size());
    EXPECT_TRUE(widget.viewport()->rect().intersects(widget.cursorRect()));

    editor.undo();
    EXPECT_TRUE(editor.richText() == before);
    EXPECT_FALSE(editor.canUndo());
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

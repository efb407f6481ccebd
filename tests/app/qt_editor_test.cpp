#include "app/qt_editor.h"

#include <QApplication>
#include <QTextEdit>

#include "../richtext/editor_contract.h"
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

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Typing at the end of a document in the in-memory editor: a 2,000-key
// Malayalam passage through the Inscript layout, with every rewriting step
// and the typing-time hyphenation. Reports the time per key.
#include <benchmark/benchmark.h>

#include <string>

#include "input/input_engine.h"
#include "input/key_script.h"
#include "text/mltext.h"
#include "richtext/memory_editor.h"

namespace {

using namespace pexira;

const TypingFonts kFonts{{u"ML-Pexira", 12.0}, {u"Times New Roman", 10.0}};

// Malayalam glyphs in short words, with a line break now and then.
RichText document(std::size_t size) {
    MlText text;
    text.reserve(size + 2);
    std::size_t i = 0;
    while (text.size() < size) {
        text += charOfCode(std::uint8_t(0x49 + (i * 7919) % 0x24));
        if (i % 7 == 6) text += u' ';
        if (i % 700 == 699) text += u"\r\n";
        ++i;
    }
    return RichText::plain(text, CharFormat{u"ML-Pexira", 12.0, false, false, false, false, 0});
}

// Inscript words: consonants, vowel signs, conjuncts, chillus, the RA and YA
// signs, punctuation and line breaks.
std::vector<ScriptKey> passage(std::size_t keys) {
    const std::u16string words =
        u"kdk kejv mcjekv nfmxuj idjekv vd]vd]ekv ldlke kd/ekv ijve, kdjsdkgm uc vfjv "
        u"kkkkkkkk cvfyuf kzkdkz kdjwk gcfwj ~m;kv{Enter}";
    std::u16string script;
    while (script.size() < keys) script += words;
    std::vector<ScriptKey> all = parseKeyScript(script);
    all.resize(keys);
    return all;
}

// The argument is the document's size: 1 MB, and 4 KB to show the engine's
// own share (the in-memory editor keeps a copy of the document per undo step).
void BM_TypingAtTheEnd(benchmark::State& state) {
    const std::vector<ScriptKey> keys = passage(2000);
    MemoryEditor editor(BaseFont{u"ML-Pexira", 12.0, false, false});
    editor.setRichText(document(std::size_t(state.range(0))));
    editor.setSelection(editor.length(), 0);
    ShellRequests shell;
    ScriptedKeyboard keyboard(shell);
    InputEngine engine(editor, keyboard, kFonts);
    keyboard.attach(engine);
    engine.startUp(KeyboardLayout::Inscript);
    for (auto _ : state) keyboard.type(keys);
    state.counters["per_key"] =
        benchmark::Counter(double(keys.size()) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypingAtTheEnd)->Arg(1 << 20)->Arg(1 << 12)->Unit(benchmark::kMillisecond);

}  // namespace

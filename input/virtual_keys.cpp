#include "input/virtual_keys.h"

namespace pexira {
namespace {

// The keys of the US main block that are neither letters nor digits, with the
// character they make unshifted and shifted.
struct PunctuationKey {
    int key;
    char16_t plain;
    char16_t shifted;
};

constexpr PunctuationKey kPunctuation[] = {
    {vk::digit(1), u'1', u'!'},      {vk::digit(2), u'2', u'@'},         {vk::digit(3), u'3', u'#'},
    {vk::digit(4), u'4', u'$'},      {vk::digit(5), u'5', u'%'},         {vk::digit(6), u'6', u'^'},
    {vk::digit(7), u'7', u'&'},      {vk::digit(8), u'8', u'*'},         {vk::digit(9), u'9', u'('},
    {vk::digit(0), u'0', u')'},      {vk::Semicolon, u';', u':'},        {vk::Equals, u'=', u'+'},
    {vk::Comma, u',', u'<'},         {vk::Minus, u'-', u'_'},            {vk::Period, u'.', u'>'},
    {vk::Slash, u'/', u'?'},         {vk::Grave, u'`', u'~'},            {vk::LeftBracket, u'[', u'{'},
    {vk::Backslash, u'\\', u'|'},    {vk::RightBracket, u']', u'}'},     {vk::Apostrophe, u'\'', u'"'},
    {vk::Space, u' ', u' '},         {vk::Tab, u'\t', u'\t'},            {vk::Return, u'\r', u'\r'},
    {vk::Return, u'\n', u'\n'},      {vk::Back, u'\b', u'\b'},           {vk::Escape, u'\x1B', u'\x1B'},
};

}  // namespace

KeyStroke keyOfCharacter(char16_t c) {
    if (c >= u'a' && c <= u'z') return {vk::letter(char(c - u'a' + 'A')), mod::None};
    if (c >= u'A' && c <= u'Z') return {vk::letter(char(c)), mod::Shift};
    for (const PunctuationKey& k : kPunctuation) {
        if (k.plain == c) return {k.key, mod::None};
        if (k.shifted == c) return {k.key, mod::Shift};
    }
    return {vk::None, mod::None};
}

}  // namespace pexira

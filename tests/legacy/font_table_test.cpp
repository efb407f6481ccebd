// The font-name table: which family a font name belongs to, and the user's
// own patterns.
#include <gtest/gtest.h>

#include "legacy/font_table.h"

namespace pexira::legacy {
namespace {

TEST(FontTable, NamesFindTheirFamily) {
    const struct {
        std::u16string_view font;
        std::string_view member;  // empty: not a legacy font
    } cases[] = {
        {u"Manorama", "manorama"},         {u"MANORAMA", "manorama"},          {u"Manorama 2", "manorama"},
        {u"ManoramaBold", "manorama"},     {u"MLW-TTRevathi", "mlw"},          {u"mlw-ttkarthika", "mlw"},
        {u"MLB-TTRevathi", "mlb"},         {u"Shree-Mal-0701", "shreelipi"},   {u"Shree5Mal", "shreelipi5"},
        {u"Thoolika", "thoolika"},         {u"Karthika", "karthika"},          {u"Karthika1", "karthika"},
        {u"ML-TTKarthika", "karthika"},    {u"Malayalam", "malayalam"},        {u"Malayalam-2", "malayalam"},
        {u"Malayalam Abe", "malayalam-abe"}, {u"J*Saroja", "jsaroja"},         {u"J*Mlm*Jaya", "jaya"},
        {u"PML-Kanika-CS", "pml"},         {u"Aarati", "aarati"},              {u"MLP_Series", "mlp"},
        // An ML-TT font, a Unicode Malayalam font and English fonts.
        {u"ML-Pexira", ""},                {u"Malayalam Sangam MN", ""},       {u"Times New Roman", ""},
        {u"Arial", ""},                    {u"", ""},                          {u"2", ""},
    };
    const FontTable table = FontTable::builtIn();
    for (const auto& c : cases) {
        const import::Member* member = table.memberOf(c.font);
        EXPECT_EQ(member ? member->cliName : std::string_view{}, c.member) << std::string(c.font.begin(), c.font.end());
    }
}

TEST(FontTable, EveryPatternNamesAMemberThatRuns) {
    const FontTable table = FontTable::builtIn();
    ASSERT_FALSE(table.patterns().empty());
    for (const FontPattern& p : table.patterns()) {
        ASSERT_NE(p.member, nullptr);
        EXPECT_TRUE(p.member->available()) << p.member->cliName;
    }
}

TEST(FontPatterns, WildcardsAndNumberedVariants) {
    const struct {
        std::u16string_view pattern, font;
        bool matches;
    } cases[] = {
        {u"Abc", u"abc", true},      {u"Abc", u"Abc 12", true},   {u"Abc", u"Abc_3", true},
        {u"Abc", u"Abcd", false},    {u"Abc", u"Ab", false},      {u"Abc", u"Abc-", false},
        {u"A*c", u"Axyzc", true},    {u"A*c", u"Ac", true},       {u"A*c", u"Axyzcd", false},
        {u"*", u"anything", true},   {u"a*b*c", u"aXbYbZc", true}, {u"a*b*c", u"aXcYb", false},
        // ASCII letters fold, others are compared as they are.
        {u"\u00E9t\u00E9", u"\u00C9T\u00C9", false}, {u"\u00E9t\u00E9", u"\u00E9T\u00E9", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesPattern(c.pattern, c.font), c.matches)
            << std::string(c.pattern.begin(), c.pattern.end()) << " / " << std::string(c.font.begin(), c.font.end());
    }
}

TEST(FontPatterns, ALongNameAgainstManyWildcardsStaysQuick) {
    const std::u16string name(20000, u'a');
    EXPECT_FALSE(matchesPattern(u"*a*a*a*a*a*b", name));
}

TEST(UserPatterns, GoodEntriesAreKeptAndBadOnesReported) {
    const UserPatterns parsed =
        parseUserPatterns(u" Desk Font*=Manorama ;Old*=aarati\nbad entry\r\n=mlw;X=;Y=nosuch;;Z=mlw");
    ASSERT_EQ(parsed.patterns.size(), 3u);
    EXPECT_EQ(parsed.patterns[0].pattern, u"Desk Font*");
    EXPECT_EQ(parsed.patterns[0].member->cliName, "manorama");
    EXPECT_EQ(parsed.patterns[1].member->cliName, "aarati");
    EXPECT_EQ(parsed.patterns[2].pattern, u"Z");
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                                 "\"bad entry\" is not of the form pattern=member",
                                 "\"=mlw\" is not of the form pattern=member",
                                 "\"X=\" is not of the form pattern=member",
                                 "\"Y=nosuch\": no Paste from member is called \"nosuch\"",
                             }));
    EXPECT_TRUE(parseUserPatterns(u"").patterns.empty());
    EXPECT_TRUE(parseUserPatterns(u"").errors.empty());
}

TEST(UserPatterns, ComeBeforeTheBuiltInRows) {
    FontTable table = FontTable::builtIn();
    table.addUserPatterns(parseUserPatterns(u"Manorama*=thoolika").patterns);
    EXPECT_EQ(table.memberOf(u"Manorama")->cliName, "thoolika");
    EXPECT_EQ(table.memberOf(u"MLW-TTRevathi")->cliName, "mlw");
}

}  // namespace
}  // namespace pexira::legacy

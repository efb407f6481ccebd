/*
 * Holds the fixed table of sayings shown by the quotation window and hands out one entry by its
 * 1-based number. The table is a constexpr std::array of string views sized by kSayingCount, so a
 * list with more entries than that fails to compile, and a shorter one leaves the trailing slots
 * as empty views. Each view points at a string literal with static storage, so the view that
 * saying() returns stays valid for the whole run, and no text is copied. Each entry holds the
 * saying and its author or source as one string, so a caller can show it directly. saying() is the
 * only way in: it checks the number against the range and shifts it down by one to index the
 * array.
 */
#include "app/info/sayings.h"

#include <array>
#include <stdexcept>

namespace pexira::info {
namespace {

// Public-domain sayings, each with its author or source.
constexpr std::array<std::string_view, kSayingCount> kSayings{
    "The journey of a thousand miles begins with a single step. \xE2\x80\x94 Lao Tzu",
    "He who knows others is wise; he who knows himself is enlightened. \xE2\x80\x94 Lao Tzu",
    "The unexamined life is not worth living. \xE2\x80\x94 Socrates",
    "Philosophy begins in wonder. \xE2\x80\x94 Plato",
    "The beginning is the most important part of the work. \xE2\x80\x94 Plato",
    "Well begun is half done. \xE2\x80\x94 Aristotle",
    "The roots of education are bitter, but the fruit is sweet. \xE2\x80\x94 Aristotle",
    "Hope is a waking dream. \xE2\x80\x94 Aristotle",
    "Nature does nothing in vain. \xE2\x80\x94 Aristotle",
    "Character is destiny. \xE2\x80\x94 Heraclitus",
    "No man ever steps in the same river twice. \xE2\x80\x94 Heraclitus",
    "Time is the wisest counsellor of all. \xE2\x80\x94 Pericles",
    "Heaven never helps the man who will not act. \xE2\x80\x94 Sophocles",
    "Waste no more time arguing what a good man should be. Be one. \xE2\x80\x94 Marcus Aurelius",
    "Very little is needed to make a happy life. \xE2\x80\x94 Marcus Aurelius",
    "While we are postponing, life speeds by. \xE2\x80\x94 Seneca",
    "It is not that we have a short time to live, but that we waste a lot of it. \xE2\x80\x94 Seneca",
    "No man is free who is not master of himself. \xE2\x80\x94 Epictetus",
    "First say to yourself what you would be; and then do what you have to do. \xE2\x80\x94 Epictetus",
    "What you do not want done to yourself, do not do to others. \xE2\x80\x94 Confucius",
    "The superior man is modest in his speech, but exceeds in his actions. \xE2\x80\x94 Confucius",
    "To have faults and not to reform them, this, indeed, should be pronounced having faults. \xE2\x80\x94 Confucius",
    "When you know a thing, to hold that you know it; and when you do not know a thing, to allow that you do not "
    "know it: this is knowledge. \xE2\x80\x94 Confucius",
    "Hatred does not cease by hatred; hatred ceases by love. \xE2\x80\x94 The Dhammapada",
    "Better than a thousand hollow words is one word that brings peace. \xE2\x80\x94 The Dhammapada",
    "One who conquers himself is greater than one who conquers a thousand men in battle. \xE2\x80\x94 The Dhammapada",
    "You have a right to your actions, but never to their fruits. \xE2\x80\x94 The Bhagavad Gita",
    "Man is made by his belief. As he believes, so he is. \xE2\x80\x94 The Bhagavad Gita",
    "Truth alone triumphs. \xE2\x80\x94 The Mundaka Upanishad",
    "Arise, awake, and stop not till the goal is reached. \xE2\x80\x94 Swami Vivekananda",
    "One caste, one religion, one God for mankind. \xE2\x80\x94 Sree Narayana Guru",
    "Be free through education; be strong through organisation. \xE2\x80\x94 Sree Narayana Guru",
    "Learning is the true imperishable wealth; all other things are not wealth. \xE2\x80\x94 Thiruvalluvar",
    "The deeper you dig in the sand, the more the water flows; the more you learn, the more knowledge flows. "
    "\xE2\x80\x94 Thiruvalluvar",
    "A kindness done in the hour of need, though small, is greater than the world. \xE2\x80\x94 Thiruvalluvar",
    "Where the mind is without fear and the head is held high, where knowledge is free. \xE2\x80\x94 Rabindranath "
    "Tagore",
    "A soft answer turneth away wrath. \xE2\x80\x94 The Book of Proverbs",
    "To every thing there is a season, and a time to every purpose under the heaven. \xE2\x80\x94 Ecclesiastes",
    "Let us not be weary in well doing. \xE2\x80\x94 Saint Paul",
    "Whatsoever a man soweth, that shall he also reap. \xE2\x80\x94 Saint Paul",
    "Patience is the companion of wisdom. \xE2\x80\x94 Saint Augustine",
    "Iron rusts from disuse; even so does inaction sap the vigour of the mind. \xE2\x80\x94 Leonardo da Vinci",
    "Learning never exhausts the mind. \xE2\x80\x94 Leonardo da Vinci",
    "Knowledge is power. \xE2\x80\x94 Francis Bacon",
    "Reading maketh a full man; conference a ready man; and writing an exact man. \xE2\x80\x94 Francis Bacon",
    "No man is an island, entire of itself. \xE2\x80\x94 John Donne",
    "Brevity is the soul of wit. \xE2\x80\x94 William Shakespeare",
    "This above all: to thine own self be true. \xE2\x80\x94 William Shakespeare",
    "All that glisters is not gold. \xE2\x80\x94 William Shakespeare",
    "The fault, dear Brutus, is not in our stars, but in ourselves. \xE2\x80\x94 William Shakespeare",
    "Some are born great, some achieve greatness, and some have greatness thrust upon them. \xE2\x80\x94 William "
    "Shakespeare",
    "To err is human, to forgive divine. \xE2\x80\x94 Alexander Pope",
    "A little learning is a dangerous thing. \xE2\x80\x94 Alexander Pope",
    "Well done is better than well said. \xE2\x80\x94 Benjamin Franklin",
    "Lost time is never found again. \xE2\x80\x94 Benjamin Franklin",
    "Little strokes fell great oaks. \xE2\x80\x94 Benjamin Franklin",
    "Diligence is the mother of good luck. \xE2\x80\x94 Benjamin Franklin",
    "Honesty is the first chapter in the book of wisdom. \xE2\x80\x94 Thomas Jefferson",
    "The pen is mightier than the sword. \xE2\x80\x94 Edward Bulwer-Lytton",
    "Self-trust is the first secret of success. \xE2\x80\x94 Ralph Waldo Emerson",
    "The only way to have a friend is to be one. \xE2\x80\x94 Ralph Waldo Emerson",
    "Our life is frittered away by detail. Simplify, simplify. \xE2\x80\x94 Henry David Thoreau",
    "Always do right. This will gratify some people and astonish the rest. \xE2\x80\x94 Mark Twain",
    "The best way out is always through. \xE2\x80\x94 Robert Frost",
};

}  // namespace

// Maps a 1-based saying number to its table entry. Valid numbers run from 1 to kSayingCount
// inclusive, so callers keep counting from 1 and never adjust the number themselves. For example,
// saying(1) reads kSayings[0], and saying(kSayingCount) reads the last slot, at index kSayingCount
// - 1.
std::string_view saying(int number) {
    // The check runs before the subtraction. So 0, negative numbers and anything above
    // kSayingCount raise std::out_of_range instead of reaching the array, whose operator[] does no
    // bounds check of its own. A caller that can pass an unchecked number must be ready to catch
    // this.
    if (number < 1 || number > kSayingCount) throw std::out_of_range("saying number outside 1-64");
    // Subtracting one turns the 1-based number into a 0-based index. The cast to std::size_t
    // cannot wrap, because the check above has already ruled out numbers below 1, so number - 1 is
    // at least 0. For number 7 the index is 6, the seventh entry of the table.
    return kSayings[std::size_t(number - 1)];
}

}  // namespace pexira::info

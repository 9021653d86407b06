#pragma once
// The words and verses most search tests stand on.
#include "RussianText.h"
#include "TestModule.h"

namespace tavrolex::test {

// λόγος, καί, θεός, λόγου, θεοῦ in the Nelko encoding.
inline TestWord Logos() { return {"l\xF1gow", R("Слово"), 3056, "N-NSM", "l\xF1gow"}; }
inline TestWord Kai() { return {"ka\xE0", R("и"), 2532, "CONJ", "ka\xE0"}; }
inline TestWord Theos() { return {"qe\xF1w,", R("Бог"), 2316, "N-NSM", "qe\xF1w"}; }
inline TestWord Logou() { return {"l\xF1gou", R("слова"), 3056, "N-GSM", "l\xF1gow"}; }
inline TestWord Theou() { return {"qeo\xE6", R("Бога"), 2316, "N-GSM", "qe\xF1w"}; }

// Two chapters of book 1: 1:3 has no Greek words, chapter 1 has a fifth verse only in the
// translation, and 2:3 only in the Greek. Not opened, so that a test may add later verses.
inline void TwoChapters(TestModule& m) {
    m.Verse(1, 1, 1, {Logos(), Kai(), Theos()});
    m.Verse(1, 1, 2, {Logou(), Kai()});
    m.Verse(1, 1, 3);
    m.Verse(1, 1, 4, {Theou()});
    m.Verse(1, 2, 1, {Logos()});
    m.Verse(1, 2, 2, {Kai()});
    m.Verse(1, 2, 3, {Theos()});
    m.Synodal(1, 1, 1, R("В начале было Слово, и Слово было у Бога."));
    m.Synodal(1, 1, 2, R("Оно было в начале у Бога."));
    m.Synodal(1, 1, 3, R("Все чрез Него начало быть."));
    m.Synodal(1, 1, 4, R("В Нем была жизнь."));
    m.Synodal(1, 1, 5, R("И свет во тьме светит."));
    m.Synodal(1, 2, 1, R("Слово (истинное)."));
    m.Synodal(1, 2, 2, R("«Бог» есть свет"));
}

}  // namespace tavrolex::test

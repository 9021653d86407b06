"""Finding the dictionary entry for each lemma of the text.

By headword first (exact, then without accents), preferring the entry whose Strong's number the
text gives the lemma; then by Strong's number alone, but only to an entry that no lemma claimed
by its headword, so that a spelling variant finds its article without stealing another's.
"""

import collections

from greek_fold import fold, lemma_base


class Matcher:
    def __init__(self, entries):
        self.entries = entries
        self.by_exact = collections.defaultdict(list)
        self.by_fold = collections.defaultdict(list)
        self.by_strongs = collections.defaultdict(list)
        for index, entry in enumerate(entries):
            for word in entry.headwords:
                self.by_exact[word].append(index)
                self.by_fold[fold(word)].append(index)
            for number in entry.numbers:
                self.by_strongs[number].append(index)

    def _pick(self, candidates, numbers):
        if not candidates:
            return None
        for number in numbers:
            for index in candidates:
                if number in self.entries[index].numbers:
                    return index
        return candidates[0]

    def match(self, lemma_strongs):
        """lemma -> (entry, how) for the lemmas that found one; how is "headword",
        "unaccented headword" or "Strong's number"."""
        found = {}
        numbers_of = {}
        for lemma in sorted(lemma_strongs):
            counts = lemma_strongs[lemma]
            numbers = sorted(counts, key=lambda n: (-counts[n], n))
            numbers_of[lemma] = numbers
            base = lemma_base(lemma)
            index = self._pick(self.by_exact.get(base, []), numbers)
            how = "headword"
            if index is None:
                index = self._pick(self.by_fold.get(fold(base), []), numbers)
                how = "unaccented headword"
            if index is not None:
                found[lemma] = (index, how)
        claimed = {index for index, _ in found.values()}
        for lemma in sorted(lemma_strongs):
            if lemma in found:
                continue
            for number in numbers_of[lemma]:
                free = [i for i in self.by_strongs.get(number, []) if i not in claimed]
                if free:
                    found[lemma] = (free[0], "Strong's number")
                    claimed.add(free[0])
                    break
        return {lemma: (self.entries[i], how) for lemma, (i, how) in found.items()}

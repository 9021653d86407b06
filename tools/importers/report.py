"""Counts and examples gathered while importing, written as a plain text report."""

import collections


class Report:
    def __init__(self):
        self.counts = collections.Counter()
        self.examples = collections.defaultdict(list)
        self.notes = []

    def add(self, key, n=1, example=None, limit=8):
        self.counts[key] += n
        if example is not None:
            known = self.examples[key]
            if example not in known and len(known) < limit:
                known.append(example)

    def note(self, text):
        self.notes.append(text)

    def text(self):
        lines = list(self.notes)
        if lines:
            lines.append("")
        for key in sorted(self.counts):
            line = f"{key}: {self.counts[key]}"
            if self.examples.get(key):
                line += "  (e.g. " + "; ".join(self.examples[key]) + ")"
            lines.append(line)
        return "\n".join(lines) + "\n"

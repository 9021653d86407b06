// The exporter on a tiny Synodal table: a known word, an unknown one, ё, capitals and hyphens.
// Needs the dictionary `npm ci` installed: TAVROLEX_AZ_MODULES names its node_modules folder.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const exporter = require('./export_morphology.js');

const modules = process.env.TAVROLEX_AZ_MODULES;

function Rows(file) {
    return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'));
}

test('words are read as the glosser reads them', () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morphology-'));
    const synodal = path.join(dir, 'synodal.tsv');
    fs.writeFileSync(synodal, '# BOOK CHAPTER VERSE TEXT\nMAT\t1\t1\tИдущий шёл, идущий — кто-нибудь 153.\nMAT\t1\t2\n');
    const counts = exporter.SynodalWords(synodal);
    assert.deepStrictEqual([...counts.entries()].sort(),
        [['153', 1], ['идущий', 2], ['кто-нибудь', 1], ['шел', 1]]);
    fs.rmSync(dir, { recursive: true });
});

test('the dictionary\'s parses and paradigms', { skip: !modules && 'TAVROLEX_AZ_MODULES is not set' }, async () => {
    const Az = await new Promise((resolve, reject) => exporter.Load(modules, (e, az) => (e ? reject(e) : resolve(az))));
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morphology-'));
    const synodal = path.join(dir, 'synodal.tsv');
    fs.writeFileSync(synodal, 'MAT\t1\t1\tИдущий вознесся, еще: Авиафаре.\n');
    const figures = exporter.Export(Az, synodal, dir);
    assert.deepStrictEqual(figures, { forms: 4, knownForms: 3, words: 4, knownWords: 3 });
    const forms = Rows(path.join(dir, 'russian-forms.tsv'));
    const parses = (form) => forms.filter((f) => f[0] === form);
    // A known word, most probable parse first.
    assert.strictEqual(parses('вознесся')[0][2], 'VERB,perf,intr masc,sing,past,indc');
    assert.match(parses('вознесся')[0][1], /^вознестись#/);
    assert.match(parses('идущий')[0][2], /^PRTF,impf,intr,pres,actv/);
    // "еще" is found as the dictionary's "ещё", and written with е.
    assert.ok(parses('еще').length > 0);
    assert.ok(forms.every((f) => !f[0].includes('ё')));
    // An unknown word has no line, and the report lists it.
    assert.strictEqual(parses('авиафаре').length, 0);
    assert.match(fs.readFileSync(path.join(dir, 'morphology-report.txt'), 'utf8'), /\n {2}авиафаре 1\n/);
    // The paradigm of a lexeme met: every form, the lemma first, ё written е.
    const lexemes = Rows(path.join(dir, 'russian-lexemes.tsv'));
    const go = lexemes.filter((f) => f[0] === parses('идущий')[0][1]);
    assert.strictEqual(go[0][2], 'идти');
    assert.ok(go.some((f) => f[2] === 'шел' && f[3].includes('past')));
    assert.ok(go.some((f) => f[2] === 'идя' && f[3].startsWith('GRND')));
    assert.ok(lexemes.every((f) => !f[2].includes('ё')));
    fs.rmSync(dir, { recursive: true });
});

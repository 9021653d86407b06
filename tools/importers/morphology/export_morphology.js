#!/usr/bin/env node
// Exports what the OpenCorpora dictionary (npm package az, pinned in package-lock.json) knows of
// the Russian word forms of the Synodal, for the glosser and the usage tool:
//
//   node export_morphology.js --synodal synodal.tsv --modules DIR --out DIR
//
// writes to --out
//   russian-forms.tsv    FORM LEXEME TAG SCORE: every parse of every distinct word form of the
//                        text, in the dictionary's order (most probable first); a form the
//                        dictionary does not know has no line
//   russian-lexemes.tsv  LEXEME LEMMA FORM TAG: every form of every lexeme met, the lemma first
//   morphology-report.txt  how many of the text's forms and words the dictionary knows
// --modules is the node_modules folder `npm ci` filled. Forms are lower case with ё written е, as
// the Synodal and the glosser write them. Same input, same output.
'use strict';
const fs = require('fs');
const path = require('path');

// The text's words as the glosser reads them: runs of letters and digits, a hyphen between
// letters kept inside the word.
const WORD = /[0-9A-Za-z\u0400-\u04FF]+(?:-[A-Za-z\u0400-\u04FF]+)*/g;

function Normal(word) {
    return word.toLowerCase().replace(/ё/g, 'е');
}

function SynodalWords(file) {
    const counts = new Map();
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        if (!line || line.startsWith('#')) continue;
        const fields = line.split('\t');
        if (fields.length < 4) continue;
        for (const match of fields[3].matchAll(WORD)) {
            const form = Normal(match[0]);
            counts.set(form, (counts.get(form) || 0) + 1);
        }
    }
    return counts;
}

// The parses the dictionary itself gives (no guessing from suffixes or prefixes: the glosser
// keeps its own guesser for unknown forms).
function Parses(Az, form) {
    return Az.Morph(form, { parsers: ['Dictionary'], ignoreCase: true, typos: 0, stutter: 0 })
        .filter((parse) => typeof parse.paradigmIdx === 'number');
}

function LexemeOf(parse) {
    const lemma = Normal(String(parse.normalize()));
    return { id: lemma + '#' + parse.paradigmIdx, lemma };
}

function Forms(parse) {
    const forms = [];
    for (let i = 0; i < parse.formCnt; i++) {
        const form = parse.inflect(i);
        forms.push([Normal(String(form)), form.tag.toString()]);
    }
    return forms;
}

function Export(Az, synodal, out) {
    const counts = SynodalWords(synodal);
    const forms = [...counts.keys()].sort();
    const lexemes = new Map();  // id -> [lemma, first parse]
    const formLines = [];
    let knownForms = 0, knownWords = 0, words = 0;
    for (const form of forms) {
        words += counts.get(form);
        const parses = Parses(Az, form);
        if (!parses.length) continue;
        ++knownForms;
        knownWords += counts.get(form);
        for (const parse of parses) {
            const lexeme = LexemeOf(parse);
            if (!lexemes.has(lexeme.id)) lexemes.set(lexeme.id, [lexeme.lemma, parse]);
            formLines.push([form, lexeme.id, parse.tag.toString(), parse.score.toFixed(6)].join('\t'));
        }
    }
    const lexemeLines = [];
    for (const id of [...lexemes.keys()].sort()) {
        const [lemma, parse] = lexemes.get(id);
        for (const [form, tag] of Forms(parse)) lexemeLines.push([id, lemma, form, tag].join('\t'));
    }
    fs.mkdirSync(out, { recursive: true });
    fs.writeFileSync(path.join(out, 'russian-forms.tsv'),
        '# FORM LEXEME TAG SCORE (OpenCorpora via az; most probable parse first)\n' + formLines.map((l) => l + '\n').join(''));
    fs.writeFileSync(path.join(out, 'russian-lexemes.tsv'),
        '# LEXEME LEMMA FORM TAG (every form of the lexemes met, the lemma first)\n' + lexemeLines.map((l) => l + '\n').join(''));
    const share = (part, total) => (total ? (100 * part / total).toFixed(2) : '0.00') + ' %';
    const report = 'Russian morphology from the OpenCorpora dictionary\n\n' +
        `distinct word forms of the Synodal: ${forms.length}\n` +
        `  known to the dictionary: ${knownForms} (${share(knownForms, forms.length)})\n` +
        `words of the Synodal: ${words}\n` +
        `  of a known form: ${knownWords} (${share(knownWords, words)})\n` +
        `lexemes met: ${lexemes.size}, their forms: ${lexemeLines.length}\n\n` +
        'Forms the dictionary does not know (the glosser guesses their classes from their endings):\n' +
        forms.filter((form) => !Parses(Az, form).length).map((form) => `  ${form} ${counts.get(form)}\n`).join('');
    fs.writeFileSync(path.join(out, 'morphology-report.txt'), report);
    return { forms: forms.length, knownForms, words, knownWords };
}

function Load(modules, callback) {
    const Az = require(path.join(path.resolve(modules), 'az'));
    Az.Morph.init(path.join(path.resolve(modules), 'az', 'dicts'), (error) => callback(error, Az));
}

function Main(argv) {
    const options = {};
    for (let i = 2; i < argv.length; i += 2) {
        if (!argv[i].startsWith('--') || i + 1 >= argv.length) {
            console.error('usage: export_morphology.js --synodal FILE --modules DIR --out DIR');
            process.exit(2);
        }
        options[argv[i].slice(2)] = argv[i + 1];
    }
    if (!options.synodal || !options.modules || !options.out) {
        console.error('usage: export_morphology.js --synodal FILE --modules DIR --out DIR');
        process.exit(2);
    }
    Load(options.modules, (error, Az) => {
        if (error) {
            console.error('export_morphology.js: cannot load the dictionary: ' + error);
            process.exit(1);
        }
        const figures = Export(Az, options.synodal, options.out);
        console.log(`export_morphology.js: ${figures.knownForms} of ${figures.forms} word forms known, ` +
            `written to ${options.out}`);
    });
}

module.exports = { Normal, SynodalWords, Parses, LexemeOf, Forms, Export, Load };

if (require.main === module) Main(process.argv);

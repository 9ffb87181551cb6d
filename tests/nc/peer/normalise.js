'use strict';
// Turns a Mitsubishi, Shibuya or Komatsu laser program into plain G-code that a general
// interpreter plays: each hole call is replaced by the body of the sub-program it calls
// (incremental words between G91 and G90), and the words that only drive the machine are
// dropped.

// Lines dropped whole: program frame and comments, the Mitsubishi macro variables, the Komatsu
// sequence lines, and every line that begins with an M, T or O word (machine codes, beam on and
// off, cutting-start and piece-drop words, speed and power lines, program number), none of which
// moves the head.
const DROPPED_LINES = [
  /^\(.*\)$/,      // comments, the name line, the length lines, "(#_)%(#_)"
  /^%$/,           // tape start and end
  /^#50\d=/,       // #501=, #502= machine variables
  /^N\d+\((CUT|MARK|PUNC)\)$/,  // Komatsu sequence lines
  /^M\d+/,         // M66 M98P.. M121 M199 M103..M106 M110 M03 M04 M05 M06 M30 M94.. M99
                   // M11.. M13 M17 M18 M50A.. M102 M103
  /^T\d+/,         // T/F/D speed lines, T8
  /^O\d*/,         // program number
];

// Words dropped inside a block: exact stop, cutter compensation (the peer does not offset the
// beam, the tests read the side from the program itself), the cutting mode and the Komatsu
// piece-drop word at the end of a last arc.
const DROPPED_WORDS = /G0?9(?![0-9.])|G4[012](?![0-9.])|G64(?![0-9.])|M22(?![0-9.])/g;

// A motion block that names no axis after its words are dropped moves nowhere.
const BARE_MOTION = /^G0?[0-3]$/;
// The motion word a block begins with.
const MOTION = /^G0?([0-3])(?![0-9.])/;

// Numbers at and above this one after M98P are the Mitsubishi machine's own macros, not
// sub-programs of the file.
const FIRST_MACRO = 9000;

// The main program and the sub-programs: Mitsubishi ones labelled "N<code>", called by
// "M98H<code>"; Komatsu ones headed "O<number>(Sub)", called by "M98P<number>". Each ends at
// its "M99".
function subPrograms(lines) {
  const byLabel = new Map();
  const byNumber = new Map();
  const main = [];
  let current = null;
  for (const line of lines) {
    const label = /^N(\d+)$/.exec(line);
    const number = /^O(\d+)\(Sub\)$/.exec(line);
    if (label || number) {
      current = [];
      if (label) byLabel.set(label[1], current);
      else byNumber.set(String(Number(number[1])), current);
      continue;
    }
    if (current) {
      if (line === 'M99') current = null;
      else current.push(line);
      continue;
    }
    main.push(line);
  }
  return { main, byLabel, byNumber };
}

function normalise(text) {
  const lines = text.split(/\r?\n/).map((l) => l.trim()).filter((l) => l.length > 0);
  const { main, byLabel, byNumber } = subPrograms(lines);
  const out = [];
  // The motion word in effect in the main program, and the one a block after a sub-program's
  // return must take again when it names none.
  let motion = 'G0';
  let restore = null;
  const block = (line) => {
    if (DROPPED_LINES.some((re) => re.test(line))) return null;
    const b = line.replace(DROPPED_WORDS, '');
    if (b.length === 0 || BARE_MOTION.test(b)) return null;
    return b;
  };
  const emitMain = (line) => {
    let b = block(line);
    if (b === null) return;
    const m = MOTION.exec(b);
    if (m) {
      motion = 'G' + m[1];
    } else if (restore && /^[XYIJ]/.test(b)) {
      b = restore + b;
    }
    restore = null;
    out.push(b);
  };
  const inline = (body) => {
    for (const line of body) {
      const b = block(line);
      if (b !== null) out.push(b);
    }
    // Back in the main program: absolute words, and the main program's motion mode.
    out.push('G90');
    restore = motion;
  };
  for (const line of main) {
    const callH = /^M98H(\d+)$/.exec(line);
    const callP = /^M98P(\d+)$/.exec(line);
    if (callH) {
      const body = byLabel.get(callH[1]);
      if (!body) throw new Error('no sub-program N' + callH[1] + ' for ' + line);
      body.forEach((l) => emitMain(l));
      continue;
    }
    if (callP && Number(callP[1]) < FIRST_MACRO) {
      const body = byNumber.get(String(Number(callP[1])));
      if (!body) throw new Error('no sub-program O' + callP[1] + ' for ' + line);
      inline(body);
      continue;
    }
    emitMain(line);
  }
  return out.join('\n') + '\n';
}

module.exports = { normalise };

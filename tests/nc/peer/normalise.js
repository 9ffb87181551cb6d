'use strict';
// Turns a Mitsubishi or Shibuya laser program into plain G-code that a general interpreter
// plays: each hole call is replaced by the body of the sub-program it calls (incremental
// words between G91 and G90), and the words that only drive the machine are dropped.

// Lines dropped whole: program frame and comments, the Mitsubishi macro variables, and every
// line that begins with an M, T or O word (machine codes, beam on and off, speed and power
// lines, program number), none of which moves the head.
const DROPPED_LINES = [
  /^\(.*\)$/,      // comments, the name line, the length lines, "(#_)%(#_)"
  /^%$/,           // tape start and end
  /^#50\d=/,       // #501=, #502= machine variables
  /^M\d+/,         // M66 M98P.. M121 M199 M103..M106 M110 M03 M04 M05 M06 M30 M94.. M99
  /^T\d+/,         // T/F/D speed lines, T8
  /^O\d*/,         // program number
];

// Words dropped inside a block: exact stop, cutter compensation (the peer does not offset the
// beam, the tests read the side from the program itself) and the cutting mode.
const DROPPED_WORDS = /G0?9(?![0-9.])|G4[012](?![0-9.])|G64(?![0-9.])/g;

// A motion block that names no axis after its words are dropped moves nowhere.
const BARE_MOTION = /^G0?[0-3]$/;

function subPrograms(lines) {
  const subs = new Map();
  let main = [];
  let current = null;
  for (const line of lines) {
    const label = /^N(\d+)$/.exec(line);
    if (label) {
      current = [];
      subs.set(label[1], current);
      continue;
    }
    if (current) {
      if (line === 'M99') current = null;
      else current.push(line);
      continue;
    }
    main.push(line);
  }
  return { main, subs };
}

function normalise(text) {
  const lines = text.split(/\r?\n/).map((l) => l.trim()).filter((l) => l.length > 0);
  const { main, subs } = subPrograms(lines);
  const out = [];
  const emit = (line) => {
    if (DROPPED_LINES.some((re) => re.test(line))) return;
    const block = line.replace(DROPPED_WORDS, '');
    if (block.length === 0 || BARE_MOTION.test(block)) return;
    out.push(block);
  };
  for (const line of main) {
    const call = /^M98H(\d+)$/.exec(line);
    if (!call) {
      emit(line);
      continue;
    }
    const body = subs.get(call[1]);
    if (!body) throw new Error('no sub-program N' + call[1] + ' for ' + line);
    body.forEach(emit);
  }
  return out.join('\n') + '\n';
}

module.exports = { normalise };

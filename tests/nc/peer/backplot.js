'use strict';
// The independent back-plot of an NC program for the C++ tests: normalises the program, plays
// it through gcode-toolpath and prints every move, one JSON array a line:
//   ["G0"|"G1", x1, y1, x2, y2]            a line
//   ["G2"|"G3", x1, y1, x2, y2, cx, cy]    an arc (a full circle starts where it ends)
// Usage: node backplot.js PROGRAM_FILE
const fs = require('fs');
const Toolpath = require('gcode-toolpath');
const { normalise } = require('./normalise');

const file = process.argv[2];
if (!file) {
  process.stderr.write('usage: node backplot.js PROGRAM_FILE\n');
  process.exit(2);
}
const gcode = normalise(fs.readFileSync(file, 'latin1'));
const moves = [];
const toolpath = new Toolpath({
  addLine: (modal, v1, v2) => moves.push([modal.motion, v1.x, v1.y, v2.x, v2.y]),
  addArcCurve: (modal, v1, v2, v0) => moves.push([modal.motion, v1.x, v1.y, v2.x, v2.y, v0.x, v0.y]),
});
toolpath.loadFromStringSync(gcode);
process.stdout.write(moves.map((m) => JSON.stringify(m)).join('\n') + '\n');

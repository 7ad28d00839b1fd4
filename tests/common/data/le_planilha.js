// Reads a spreadsheet with SheetJS and prints what it found as JSON lines:
//   {"celula": {"r": 0, "c": 0, "t": "n", "v": 1.5, "z": "0.00"}}  one per cell
//   {"folha": {"ref": "A1:B2", "margens": {...}, "protegida": true}}
//   {"avisos": [...]}   what SheetJS complained about while reading
// or {"erro": "..."} when the file cannot be read.
// Usage: node le_planilha.js <folder holding node_modules/xlsx> <file> [password]
'use strict';
const path = require('path');

const [pastaSheetjs, arquivo, senha] = process.argv.slice(2);
const modulo = path.resolve(pastaSheetjs, 'node_modules', 'xlsx');
const XLSX = require(modulo);
// Windows-1252 texts need the code-page tables: the Node build of this
// version loads them itself; later versions ask for them.
if (typeof XLSX.set_cptable === 'function') {
  XLSX.set_cptable(require(path.join(modulo, 'dist', 'cpexcel.js')));
}

const escreve = (obj) => process.stdout.write(JSON.stringify(obj) + '\n');
const avisos = [];
console.error = (...partes) => avisos.push(partes.join(' '));
console.warn = console.error;

let livro;
try {
  const opcoes = { codepage: 1252 };
  if (senha !== undefined) opcoes.password = senha;
  livro = XLSX.readFile(arquivo, opcoes);
} catch (e) {
  escreve({ erro: String(e && e.message ? e.message : e) });
  process.exit(0);
}

const folha = livro.Sheets[livro.SheetNames[0]] || {};
for (const chave of Object.keys(folha)) {
  if (chave[0] === '!') continue;
  const pos = XLSX.utils.decode_cell(chave);
  const cel = folha[chave];
  const saida = { r: pos.r, c: pos.c, t: cel.t, v: cel.v };
  if (cel.z !== undefined) saida.z = String(cel.z);
  escreve({ celula: saida });
}
escreve({
  folha: {
    ref: folha['!ref'] || '',
    margens: folha['!margins'] || null,
    protegida: folha['!protect'] === undefined ? null : !!folha['!protect'],
  },
});
escreve({ avisos });

/*
 * Runs an external reader script through the shell and rebuilds its answer from standard output,
 * where each line is one JSON object whose key tells what it carries. A failure to run the reader
 * is reported to GoogleTest and returned as nullopt, so a caller must test the result before using
 * it.
 */
#pragma once
// Reads a spreadsheet file back with SheetJS, an independent reader, through
// Node.js (tests/common/data/le_planilha.js): every cell with its type,
// value and number format, the sheet's range, margins and protection, and
// what SheetJS complained about. A missing Node.js or SheetJS fails the test
// that asked, with how to install them.
#include "caminhos_teste.h"
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qv::teste {

// Cells keep the order in which the reader printed them; for the other fields a later line
// replaces an earlier one.
struct Leitura {
  std::vector<QJsonObject> celulas;
  QJsonObject folha;
  QJsonArray avisos;
  // Text the reader reported as its own error. It does not fail the test here, so the caller has
  // to look at it.
  QString erro;
};

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
inline std::string AspasShell(const std::string& s) {
  std::string r = "'";
  for (char c : s) {
    if (c == '\'') r += "'\\''";
    else r += c;
  }
  return r + "'";
}

inline std::optional<Leitura> LeComSheetJS(const std::string& arquivo,
                                           std::optional<std::string> senha = std::nullopt) {
  const std::string sheetjs = std::string(QUORVEX_BINARY_DIR) + "/tools/sheetjs";
  const std::string script = QUORVEX_LEITOR_PLANILHA;
  if (std::system("node --version >/dev/null 2>&1") != 0) {
    ADD_FAILURE() << "Node.js (node) não encontrado: rode scripts/setup.sh";
    return std::nullopt;
  }
  if (!std::filesystem::exists(sheetjs + "/node_modules/xlsx/package.json")) {
    ADD_FAILURE() << "SheetJS não encontrado em " << sheetjs
                  << ": rode 'bash scripts/sheetjs.sh " << sheetjs
                  << "' (ou cmake --build) com acesso ao registro npm";
    return std::nullopt;
  }
  std::string comando = "node " + AspasShell(script) + " " + AspasShell(sheetjs) + " " + AspasShell(arquivo);
  // An empty password is still passed, as an empty argument, and so differs from none.
  if (senha) comando += " " + AspasShell(*senha);
  FILE* p = ::popen(comando.c_str(), "r");
  if (!p) {
    ADD_FAILURE() << "não consegui executar " << comando;
    return std::nullopt;
  }
  std::string saida;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
  // Called after the output is read to its end, or a reader with much to print would block on a
  // full pipe. The status is in wait form: exit code 1 shows as 256.
  const int status = ::pclose(p);
  if (status != 0) {
    ADD_FAILURE() << "o leitor terminou com " << status << ": " << saida;
    return std::nullopt;
  }
  Leitura l;
  size_t inicio = 0;
  while (inicio < saida.size()) {
    size_t fim = saida.find('\n', inicio);
    // A last line without a newline still counts.
    if (fim == std::string::npos) fim = saida.size();
    const QByteArray linha = QByteArray::fromStdString(saida.substr(inicio, fim - inicio));
    inicio = fim + 1;
    if (linha.isEmpty()) continue;
    // A line that is not JSON gives an empty object and ends in the unexpected-line failure below.
    const QJsonObject o = QJsonDocument::fromJson(linha).object();
    if (o.contains("celula")) l.celulas.push_back(o["celula"].toObject());
    else if (o.contains("folha")) l.folha = o["folha"].toObject();
    else if (o.contains("avisos")) l.avisos = o["avisos"].toArray();
    else if (o.contains("erro")) l.erro = o["erro"].toString();
    else ADD_FAILURE() << "linha inesperada: " << linha.toStdString();
  }
  return l;
}

}  // namespace qv::teste

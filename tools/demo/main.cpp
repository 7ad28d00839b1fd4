// cria_demo: prepares a program folder for a first, off-line start on demo
// data. Creates the folder's sub-folders and the demo main database, and
// stores a few weeks of intraday history of its symbols in the settings.
//
//   cria_demo [--pasta <program folder>] [--saida <file>] [--fim <yyyymmdd>]
//
// --pasta  the program folder (default: $QUORVEX_HOME, ~/.local/share/Quorvex)
// --saida  where the database goes (default: <pasta>/borvel2.mdb, the
//          replacement file the program renames to borvel.mdb when it finds
//          no main database; the start-up steps that delete borvel.mdb and
//          the dados folder leave it alone)
// --fim    the last day of the history (default: the last trading day
//          before today; today's bar is the live quotes')
//
// Nothing is written over an existing file; with the default output, nothing
// is written either while the folder's main database holds quotes (see
// PrecisaDeDemo).
// Exit status: 0 written, 3 left alone (a database is there already), 1 error.
#include "gerador_demo.h"

#include "platform/caminhos.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  std::string pasta, saida, fim;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--pasta" || a == "--saida" || a == "--fim") && i + 1 < argc) {
      (a == "--pasta" ? pasta : a == "--saida" ? saida : fim) = argv[++i];
    } else {
      std::fprintf(stderr, "uso: cria_demo [--pasta <pasta>] [--saida <arquivo>] [--fim <aaaammdd>]\n");
      return 1;
    }
  }
  qv::AplicaModoPrivado();
  if (pasta.empty()) pasta = qv::PastaPrograma();
  const bool saidaPadrao = saida.empty();
  if (saidaPadrao) saida = pasta + "/borvel2.mdb";
  const qv::RelogioSistema relogio;
  if (fim.empty()) fim = qv::demo::UltimoPregao(relogio);

  if (!qv::demo::CriaPastasPrograma(pasta)) {
    std::fprintf(stderr, "cria_demo: não foi possível criar as pastas em %s\n", pasta.c_str());
    return 1;
  }
  std::error_code ec;
  std::string aviso;
  if (std::filesystem::exists(saida, ec) || (saidaPadrao && !qv::demo::PrecisaDeDemo(relogio, pasta, aviso))) {
    std::printf("cria_demo: já há um banco de dados em %s; nada foi gravado.\n", pasta.c_str());
    return 3;
  }
  if (!aviso.empty()) std::printf("cria_demo: %s.\n", aviso.c_str());
  const qv::demo::ResultadoDemo r = qv::demo::CriaBancoDemo(saida, fim);
  if (!r.ok) {
    std::fprintf(stderr, "cria_demo: %s\n", r.erro.c_str());
    return 1;
  }
  std::printf("cria_demo: %s gravado com %d cotações diárias até %s.\n", saida.c_str(), r.linhasCot, fim.c_str());
  // Intraday charts open off-line on a few weeks of the same symbols.
  const int textos = qv::demo::GravaIntradayDemo(fim);
  if (textos < 0) {
    std::fprintf(stderr, "cria_demo: não foi possível gravar o histórico intraday nas configurações\n");
    return 1;
  }
  std::printf("cria_demo: %d históricos intraday de %d pregões gravados.\n", textos, qv::demo::kDiasIntradayDemo);
  return 0;
}

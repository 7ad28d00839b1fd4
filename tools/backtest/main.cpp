// backtest_estrategia: the back-test of a two-average crossing over the
// newest daily bars of a symbol in a program folder's main database, as the
// chart's strategy report gives it for a price-pane custom study whose
// first line is the simple average of the close over `curta` bars, its
// second over `longa` bars, buying while the first is above the second and
// selling while it is below. The averages are computed here; each reads 0
// until its period is complete, as the study's do, and no signal comes from
// such a 0: the bars before both averages are complete read flat. The
// signal pass and the back-test are the program's own, run without a window.
//
//   backtest_estrategia --pasta <program folder> [--papel IBOV] --barras <n>
//                       [--curta 9] [--longa 21] [--capital 10000]
//
// Prints one "name=value" line per figure (numbers in plain C form).
// Exit status: 0 done, 1 the database or the bars could not be read, 2 usage.
#include "chart/carga/barras_diarias.h"
#include "chart/carga/serie_barras.h"
#include "chart/escala/horario_pregao.h"
#include "strategy/backtest/backtest.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Opcoes {
  std::string pasta, papel = "IBOV";
  int barras = 0, curta = 9, longa = 21;
  double capital = 10000;
};

bool LeOpcoes(int argc, char** argv, Opcoes& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--pasta") o.pasta = v;
    else if (a == "--papel") o.papel = v;
    else if (a == "--barras") o.barras = std::atoi(v.c_str());
    else if (a == "--curta") o.curta = std::atoi(v.c_str());
    else if (a == "--longa") o.longa = std::atoi(v.c_str());
    else if (a == "--capital") o.capital = std::atof(v.c_str());
    else return false;
  }
  return !o.pasta.empty() && o.barras > 0 && o.curta > 0 && o.longa > 0;
}

// The symbol's rows as the chart's load reads them, oldest first.
bool LeLinhas(const Opcoes& o, std::vector<qv::LinhaCotacao>& linhas) {
  sqlite3* db = nullptr;
  const std::string arquivo = o.pasta + "/borvel.mdb";
  if (sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "não abre %s\n", arquivo.c_str());
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* q = nullptr;
  const char* sql =
      "SELECT Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot "
      "WHERE Papel = ? AND Abert IS NOT NULL AND length(Data) = 8 ORDER BY Data";
  bool ok = sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(q, 1, o.papel.c_str(), -1, SQLITE_TRANSIENT);
    auto texto = [q](int k) {
      const unsigned char* t = sqlite3_column_text(q, k);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    while (sqlite3_step(q) == SQLITE_ROW)
      linhas.push_back({texto(0), texto(1), texto(2), texto(3), texto(4), texto(5), texto(6), texto(7), texto(8), {}});
  }
  sqlite3_finalize(q);
  sqlite3_close(db);
  return ok;
}

// The simple average of the close over `periodo` bars ending at each bar;
// 0 until the period is complete. Index 1 to n.
std::vector<double> Media(const qv::SerieBarras& s, int periodo) {
  std::vector<double> m(static_cast<size_t>(s.n()) + 1, 0.0);
  for (int i = periodo; i <= s.n(); ++i) {
    double soma = 0;
    for (int j = 0; j < periodo; ++j) soma += s.Fech(i - j);
    m[static_cast<size_t>(i)] = soma / periodo;
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  Opcoes o;
  if (!LeOpcoes(argc, argv, o)) {
    std::fprintf(stderr,
                 "uso: backtest_estrategia --pasta <pasta> [--papel IBOV] --barras <n> [--curta 9] [--longa 21] "
                 "[--capital 10000]\n");
    return 2;
  }
  std::vector<qv::LinhaCotacao> linhas;
  if (!LeLinhas(o, linhas)) return 1;
  qv::SerieBarras serie;
  qv::OpcoesBarrasDiarias op;
  // The rows come from the main database whatever the symbol, and there
  // every symbol's value columns are scrambled (the demo's and the agent's
  // alike): reading them as a symbol's own plain database reads nothing.
  op.bancoPrincipal = true;
  op.capacidade = o.barras;
  const qv::ResultadoBarrasDiarias lidas = qv::AcrescentaBarrasDiarias(serie, linhas, op);
  if (!lidas.ok || serie.n() == 0) {
    std::fprintf(stderr, "nenhuma barra de %s\n", o.papel.c_str());
    // Unreadable rows are said with the first of them, so a damaged
    // database is told apart from a symbol that has no rows at all.
    if (!lidas.puladas.empty())
      std::fprintf(stderr, "%zu cotações ilegíveis, a primeira: %s\n", lidas.puladas.size(),
                   lidas.puladas.front().motivo.c_str());
    return 1;
  }

  // The price-pane study trades both sides of a bought strategy.
  qv::ConfiguracaoPasse cfg;
  cfg.Strat = true;
  cfg.CV = 0;
  qv::MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true},
                {false, false, false, true}, {false, false, false, true});
  cfg.simbolo = o.papel;
  cfg.titulo = o.papel;
  qv::SessaoPregao sessao;
  sessao.simbolo = cfg.simbolo;
  sessao.titulo = cfg.titulo;
  const qv::SeriePasse sp = qv::PreparaSeriePasse(serie, sessao);
  qv::ServicoPasseSinais servico;
  qv::EstadoPasseSinais estado;
  qv::PasseSinais passe(sp, cfg, servico, estado);
  const std::vector<double> curta = Media(serie, o.curta), longa = Media(serie, o.longa);
  bool comprado = false, vendido = false, saidaStop = false;
  for (int i = 1; i <= serie.n(); ++i) {
    double preco = 0;
    const double a = curta[static_cast<size_t>(i)], b = longa[static_cast<size_t>(i)];
    if (i < o.curta || i < o.longa) passe.MarcaSinalZera(i, 3, comprado, vendido, saidaStop, preco);
    else if (a > b) passe.MarcaSinalCompra(i, 3, comprado, vendido, saidaStop, preco);
    else if (a < b) passe.MarcaSinalVenda(i, 3, comprado, vendido, saidaStop, preco);
    else passe.MarcaSinalZera(i, 3, comprado, vendido, saidaStop, preco);
  }

  qv::EntradaBacktest e;
  e.Aplic = o.capital;
  e.lblTit = o.papel;
  e.simbolo = o.papel;
  std::vector<std::string> datas(1);
  for (int k = 1; k <= serie.n(); ++k) datas.push_back(serie.Data(k));
  qv::BarrasBacktest barras{datas, serie.Aberts(), serie.Fechs()};
  const qv::ResultadoBacktest r = qv::Estrategia(e, estado.sinais, barras);
  std::printf("barras=%d\n", serie.n());
  std::printf("primeira=%s\n", serie.Data(1).c_str());
  std::printf("ultima=%s\n", serie.Data(serie.n()).c_str());
  std::printf("sinais=%zu\n", estado.sinais.size());
  std::printf("OperEntr=%d\n", r.NumEntradas);
  std::printf("OperSaida=%d\n", r.NumSaidas);
  std::printf("OperGanha=%d\n", r.NumGanhos);
  std::printf("Inicial=%.2f\n", r.AplicInicial);
  std::printf("Aplic=%.2f\n", r.Aplic);
  std::printf("MaiorGanho=%.2f\n", r.MaiorGanho);
  std::printf("MaiorPerda=%.2f\n", r.MaiorPerda);
  std::printf("D0=%s\n", r.D0.c_str());
  return 0;
}

// The parameter search's report with 30,000 rows: added to frmRelConjC
// (texts, keys, the model, the first order by final balance) and sorted by
// another column, beside computing the rows' texts and keys alone (the
// floor, goal within 2x). Its spreadsheet of the 16,000 rows a sheet holds,
// beside a bare write of the same bytes (goal within 1.5x).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/relogio.h"
#include "platform/dialogos_roteiro.h"
#include "strategy/corridas/exporta_rel_conj.h"
#include "strategy/corridas/frm_rel_conj.h"

namespace qv {
namespace {

constexpr size_t kLinhas = 30000;

std::vector<LinhaRelatorioConjunto> Linhas(size_t n) {
  std::mt19937 g(22);
  std::uniform_int_distribution<int> ops(0, 300), centavos(-5000000, 5000000);
  std::vector<LinhaRelatorioConjunto> r;
  for (size_t k = 0; k < n; ++k) {
    LinhaRelatorioConjunto l;
    l.Papel = "PETR4.D - 1(" + std::to_string(k % 97) + ", " + std::to_string(k / 97) + ", 9) ";
    l.Nomes = "MACD (12, 26, 9)";
    l.OperEntr = ops(g);
    l.OperSaida = l.OperEntr - static_cast<int>(k % 2);
    l.OperGanha = l.OperEntr / 3;
    l.MaiorGanho = std::abs(centavos(g)) / 100.0;
    l.MaiorPerda = -std::abs(centavos(g)) / 100.0;
    l.MaxGanhoX = 3, l.MaxPerdaX = 4;
    l.Aplic = 10000 + centavos(g) / 100.0;
    l.CorrEmo = std::abs(centavos(g)) / 1000.0;
    l.UltDataCompr = "15/03/24 10:30";
    r.push_back(std::move(l));
  }
  return r;
}

QApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "bench_strategy";
  static char* argv[] = {nome, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BM_TextosEChavesSo(benchmark::State& state) {
  const std::vector<LinhaRelatorioConjunto> linhas = Linhas(kLinhas);
  for (auto _ : state) {
    std::vector<LinhaRelConj> r;
    r.reserve(linhas.size());
    long long i = 0;
    for (const auto& l : linhas) r.push_back(MontaLinhaRelConj(l, 10000, ++i));
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLinhas));
}
BENCHMARK(BM_TextosEChavesSo)->Unit(benchmark::kMillisecond);

void BM_RelatorioAcrescentaEOrdena(benchmark::State& state) {
  Aplicacao();
  const std::vector<LinhaRelatorioConjunto> linhas = Linhas(kLinhas);
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Calibracao, d, relogio);
  ResumoEstrategia resumo;
  resumo.AplicInicial = 10000;
  for (auto _ : state) {
    frm.Carrega(resumo);
    frm.AcrescentaLinhas(linhas);
    frm.ClicaColuna(3);
    benchmark::DoNotOptimize(frm.i());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLinhas));
}
BENCHMARK(BM_RelatorioAcrescentaEOrdena)->Unit(benchmark::kMillisecond);

struct Planilha {
  std::vector<LinhaRelConj> linhas;
  TabelaRelConj tabela;
  std::string pasta, arquivo, bytes;
  Planilha() {
    char modelo[] = "/tmp/bench_relconj_XXXXXX";
    pasta = mkdtemp(modelo);
    arquivo = pasta + "/r.xls";
    long long i = 0;
    for (const auto& l : Linhas(kLinhasPlanilha - 3)) linhas.push_back(MontaLinhaRelConj(l, 10000, ++i));
    tabela.titulo = "Resultado de Calibração de Estratégias";
    tabela.lblDet = ResumoRelConj(TipoRelConj::Calibracao, "MACD (12, 26, 9)", i, 10000);
    tabela.resumo.descricao = "Comprados: MACD|Vendidos: MACD|";
    for (const auto& l : linhas) tabela.linhas.push_back(&l);
    ExportaRelConj(arquivo, tabela);
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    bytes = s.str();
  }
  ~Planilha() { std::filesystem::remove_all(pasta); }
};

Planilha& PlanilhaConjunto() {
  static Planilha p;
  return p;
}

void BM_ExportacaoPlanilha(benchmark::State& state) {
  Planilha& p = PlanilhaConjunto();
  for (auto _ : state) benchmark::DoNotOptimize(ExportaRelConj(p.arquivo, p.tabela).fim);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.bytes.size()));
}
BENCHMARK(BM_ExportacaoPlanilha)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written in one call to a temporary name, made
// durable and renamed, with the folder made durable too, as the export's
// safe replacement does (so both pay the same disk syncs).
void BM_ExportacaoBytesSo(benchmark::State& state) {
  Planilha& p = PlanilhaConjunto();
  const std::string tmp = p.pasta + "/.r.tmp";
  for (auto _ : state) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, p.bytes.data(), p.bytes.size()) != static_cast<ssize_t>(p.bytes.size()) ||
        ::fsync(fd) != 0) {
      state.SkipWithError("gravação falhou");
      if (fd >= 0) ::close(fd);
      break;
    }
    ::close(fd);
    std::rename(tmp.c_str(), p.arquivo.c_str());
    const int dir = ::open(p.pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.bytes.size()));
}
BENCHMARK(BM_ExportacaoBytesSo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

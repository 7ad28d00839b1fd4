// Opening a layout of a chart with 50 drawn objects and 4 embedded custom
// studies: the whole text parsed and applied to the window, the symbol's
// load left out (the window's load does nothing here).
#include "chart/carga/estado_grafico.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/menus_pintura.h"
#include "common/base64.h"
#include "layout/conteudo_layout.h"
#include "layout/janela_layout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include "../../tests/support/busca_minima.h"

namespace {

using namespace qv;

// Stands in for a chart window: the accessors return references to the members below, so what is
// applied to the window lands in real state, while the menu, loading and timer calls do nothing
// and add almost no time to the measurement.
class JanelaMedida : public JanelaLayout {
 public:
  int Numero() const override { return 1; }
  EstadoJanelaGrafico& Estado() override { return e; }
  MenusPintura& Menus() override { return m; }
  bool& Resumo() override { return resumo; }
  EstadoEstudosTendencia& Tendencia() override { return tendencia; }
  EstadoEstudosVolume& Volume() override { return volume; }
  DadosLegendasEstudos& DadosEstudos() override { return dados; }
  // The menu marks and tags are not stored: a mark that was set still reads back as false, and a
  // tag as empty.
  bool MarcaMenu(const std::string&, int) override { return false; }
  void DefineMarcaMenu(const std::string&, int, bool) override {}
  std::string TagMenu(const std::string&, int) override { return {}; }
  void DefineTagMenu(const std::string&, int, const std::string&) override {}
  int& EstadoSinal() override { return estadoSinal; }
  DefinicaoEstrategia DefinicaoEstrategiaDaJanela() override { return definicao; }
  void AplicaDefinicaoEstrategia(const DefinicaoEstrategia& d) override { definicao = d; }
  void DefineArranjo(int) override {}
  void CarregaPapel() override {}
  qv::ServicosBusca Busca() const override { return qv::teste::BuscaDaMaquina(); }
  void Conclui() override {}
  void PausaTimers() override {}
  void RetomaTimers(bool) override {}
  EstadoJanelaGrafico e;
  MenusPintura m;
  bool resumo = false;
  EstadoEstudosTendencia tendencia;
  EstadoEstudosVolume volume;
  DadosLegendasEstudos dados;
  int estadoSinal = 0;
  DefinicaoEstrategia definicao;
};

std::string TextoDeExemplo() {
  ConteudoLayout c;
  c.anteriores = {{"CorretF=", "0,5"}, {"N=", "500"}, {"Strat=", "False"}};
  c.estudos.mnuMA[1] = c.estudos.mnuME[2] = c.estudos.mnuBBand = true;
  c.estudos.estudoP2 = {"IFR{[14_0_0_0_30_70_]}", ": Estudo 1{[1_2_3_4_0_0_]}", ": Estudo 2{[5_6_7_8_0_0_]}", ""};
  SimboloLayout& s = c.simbolo;
  s.ticker = "PETR4";
  s.dias = "200";
  // With the 15 retracements and 15 texts below, these 20 lines make the 50 objects. Each one also
  // puts a name in `ult`, which ends with 50 entries.
  for (int i = 1; i <= 20; ++i) {
    // The index is joined as digits, not added: i = 1 gives 121,5 and i = 20 gives 1220,5.
    s.objetos.dlin.push_back("00DIÁ.12" + std::to_string(i) + ",5@01/02/24-31,25|130,5@15/03/24-33,75*1#8421504");
    // Starting at 11 keeps the number at two digits, so the names run from Linh0011 to Linh0030 at
    // one length.
    s.objetos.ult.push_back("Linh00" + std::to_string(10 + i));
  }
  for (int i = 1; i <= 15; ++i) {
    s.objetos.dfibo.push_back("00DIÁ.4" + std::to_string(i) + ",5@01/02/24-28,5|90@01/04/24-35,2");
    s.objetos.txto.push_back("00DIÁ.6" + std::to_string(i) + "@02/02/24-30|Arial|255|Suporte " + std::to_string(i));
    s.objetos.ult.push_back("Fibo00" + std::to_string(10 + i));
    s.objetos.ult.push_back("Text00" + std::to_string(10 + i));
  }
  // The view counts both ends: 500 - 301 + 1 = 200, the value given to `Dias` and `dias`.
  s.Co = 301;
  s.Cf = 500;
  s.Dias = 200;
  // Padding that gives each study a body of 1,519 bytes, about 2,000 characters once in Base64, so
  // the four studies weigh on the parse.
  const std::string formula(1500, 'x');
  for (int k = 1; k <= 4; ++k) {
    // Each study takes two entries with the same number, its name and then its encoded body; the
    // "=" is part of the key.
    c.estudosPers.emplace_back("Estudo_Pers_Nome_" + std::to_string(k) + "=", "Estudo " + std::to_string(k));
    c.estudosPers.emplace_back("Estudo_Pers_" + std::to_string(k) + "=",
                               CodificaBase64("@Linha1@MMS(FECH;" + std::to_string(k) + ")" + formula));
  }
  return EscreveConteudoLayout(c);
}

void BM_AbreLayout50Objetos4Estudos(benchmark::State& state) {
  const std::string pasta = (std::filesystem::temp_directory_path() / "quorvex_bench_layout").string();
  std::filesystem::create_directories(pasta);
  setenv("QUORVEX_HOME", pasta.c_str(), 1);
  setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
  // Built once before the loop, so writing the layout is not timed.
  const std::string texto = TextoDeExemplo();
  // One window serves all iterations: from the second on, the layout is applied over the state the
  // previous one left.
  JanelaMedida janela;
  for (auto _ : state) {
    LeituraConteudo lido = LeConteudoLayout(texto);
    if (!lido.conteudo) {
      state.SkipWithError("layout refused");
      // Leaving by break rather than return still reaches the folder's removal below.
      break;
    }
    AplicaConteudo(janela, *lido.conteudo);
    benchmark::DoNotOptimize(janela.e.objetos.ult.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_AbreLayout50Objetos4Estudos)->Unit(benchmark::kMicrosecond);

}  // namespace

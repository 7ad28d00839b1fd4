// Opening a layout of sixty robots and ten groups as the "Abrir Layout"
// click runs it, without the dialog: the file read, checked whole and
// decoded, the set-up put in the manager's tables (the reset, the rows, the
// groups, the options, the summaries recounted) and the robots' day
// recovered from the program's settings store. Each opening alternates
// between two different set-ups. Floor: reading the same file bare (its
// bytes, the Base64 decoded, the text split into its tokens); the opening
// is to stay within 3 times it.
//
// Beside it, the whole click on the manager window (its answers scripted),
// which also writes the set-up into the window's labels; and the layout
// pass that the click leaves to the event loop, which Qt runs with the
// next paint, timed apart. Both are shown with their ratio to the same
// floor, for the record.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "feeds/busca_sinais_gerente.h"
#include "platform/dialogos_roteiro.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/janela/frm_vx.h"
#include "robos/config_robos_vx.h"
#include "robos/layout_vx.h"

namespace {

using namespace qv;

constexpr double kVezesDoPiso = 3;
constexpr const char* kSinais[6][2] = {{"VX 1", "VX1"}, {"VX 2", "VX2"}, {"VX 3", "VX3"},
                                       {"VX 4", "VX4"}, {"VX X", "VXX"}, {"VX Light", "VXL"}};

std::string PreparaPastas() {
  static std::string pasta;
  if (!pasta.empty()) return pasta;
  char modelo[] = "/tmp/bench_layout_vx_XXXXXX";
  pasta = mkdtemp(modelo) ? modelo : "/tmp";
  setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
  setenv("QUORVEX_HOME", (pasta + "/home").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return pasta;
}

QApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "bench_robos";
  static char* argv[] = {nome, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Sixty configured robots over every signal and both contracts, ten groups;
// `deslocamento` makes a second, different set-up.
LayoutVX Sessenta(int deslocamento) {
  LayoutVX l;
  for (int j = 0; j < kGruposVX; ++j) {
    GrupoLayoutVX& g = l.grupos[j];
    g.visivel = true;
    g.l2Nome = std::string(1, static_cast<char>('A' + j));
    g.l2Loss = g.fLoss = std::to_string(-1000 - 100 * j - deslocamento);
    g.l2Gain = g.fGain = std::to_string(1500 + 100 * j + deslocamento);
  }
  for (int i = 0; i < kRobosVX; ++i) {
    const int k = (i + deslocamento) % 6;
    const bool ind = (i + deslocamento) % 2 == 1;
    RoboLayoutVX& r = l.robos[i];
    r.visivel = true;
    r.rEstudo = kSinais[k][0];
    r.rAjusteE = std::to_string(5 * (i % 5));
    r.rSG = i % 3 ? "350" : "700";
    r.rSGf = i % 4 == 0 ? "165" : "Nenhum";
    r.rSL = "1000";
    r.lNome = r.rNome = std::string(kSinais[k][1]) + (i % 2 ? "P" : "N") + "16A" + r.rAjusteE +
                        (r.rSGf != "Nenhum" ? "F" + r.rSGf : "G" + r.rSG);
    r.rPapel = std::string(ind ? "IND" : "WIN") + "Z26";
    r.rQtde = std::to_string(ind ? 5 * (1 + i % 3) : 1 + i % 4);
    r.lAtQt = std::string(ind ? "I" : "W") + r.rQtde;
    r.rSF = std::string(1, static_cast<char>('A' + i % 10));
    r.l2N = r.rSF;
    r.rAjusteS = "10";
    r.rTimer = "5";
    r.rAjusteT = "10";
    r.r16h = "Sim";
    r.rZerar = i % 2;
  }
  l.chkEscudo = deslocamento % 2 == 0;
  l.txtEscudo = "2.500";
  l.cboEscudo = "50%";
  l.optStats = 1;
  return l;
}

std::string GravaLayout(const std::string& nome, const LayoutVX& l) {
  const std::string caminho = PreparaPastas() + "/" + nome;
  std::ofstream(caminho, std::ios::binary) << ArquivoLayoutVX(l);
  return caminho;
}

class SinaisParados : public BuscaSinaisGerente {
 public:
  void Segura() override {}
  void Solta() override {}
};

class SemSaidas : public SaidasProgramaVX {
 public:
  bool Envia(const std::string&, bool) override { return true; }
  void Abre(const std::string&) override {}
  void VerificaEnviador() override {}
  void EnviaEmail(const std::string&) override {}
  void RegistraErro(const std::string&) override {}
};

// The bare read: the file's bytes, the Base64 decoded, the text split.
size_t LeituraNua(const std::string& caminho) {
  const std::optional<std::string> bytes = LeArquivoBytes(caminho);
  const std::string texto = DecodificaBase64(bytes ? *bytes : std::string());
  std::vector<std::string_view> tokens;
  tokens.reserve(kCamposLayoutVX);
  const std::string_view t(texto), sep("\xC2\xA0");
  for (size_t p = sep.size(); p < t.size();) {
    const size_t f = t.find(sep, p);
    if (f == std::string_view::npos) break;
    tokens.push_back(t.substr(p, f - p));
    p = f + sep.size();
  }
  return tokens.size();
}

void BM_AbreLayoutSessentaRobos(benchmark::State& estado) {
  PreparaPastas();
  const std::string a = GravaLayout("a.vxl", Sessenta(0)), b = GravaLayout("b.vxl", Sessenta(1));
  ConfigRobosArmazemVX config;
  EstadoGerenciadorVX e;
  // Each opening beside a bare read of the same file, so the ratio holds
  // while the machine's load drifts.
  double total = 0, nua = 0;
  int n = 0;
  bool aberto = true;
  for (auto _ : estado) {
    const std::string& arquivo = n++ % 2 ? b : a;
    const auto t0 = std::chrono::steady_clock::now();
    const LeituraLayoutVX lido = AbreArquivoLayoutVX(arquivo, e, config, "15/12/2026");
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(e.win.Qtde);
    estado.PauseTiming();
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LeituraNua(arquivo));
    nua += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t2).count();
    estado.ResumeTiming();
    total += std::chrono::duration<double, std::milli>(t1 - t0).count();
    aberto = aberto && lido.layout.has_value();
  }
  if (!aberto) estado.SkipWithError("o layout não foi aberto");
  const double vezes = estado.iterations() ? static_cast<double>(estado.iterations()) : 1;
  const double abrir = total / vezes;
  const double piso = nua / vezes;
  estado.counters["abrir_ms"] = abrir;
  estado.counters["leitura_nua_ms"] = piso;
  estado.counters["limite_vezes"] = kVezesDoPiso;
  estado.counters["abrir_sobre_leitura_nua"] = piso > 0 ? abrir / piso : 0;
}
BENCHMARK(BM_AbreLayoutSessentaRobos)->Unit(benchmark::kMillisecond);

void BM_AbreLayoutSessentaRobosNaJanela(benchmark::State& estado) {
  PreparaPastas();
  Aplicacao();
  const std::string a = GravaLayout("a.vxl", Sessenta(0)), b = GravaLayout("b.vxl", Sessenta(1));
  DialogosRoteiro caixas;
  RelogioFixo relogio({2026, 12, 15, 10, 0, 0, 0});
  Registro registro;
  SemSaidas saidas;
  SinaisParados sinais;
  auto janela = std::make_unique<frmVX>(ServicosVX{caixas, relogio, registro, saidas, sinais});
  janela->show();
  QApplication::processEvents();
  double total = 0, disposicao = 0, nua = 0;
  int n = 0;
  for (auto _ : estado) {
    const std::string& arquivo = n++ % 2 ? b : a;
    caixas.Limpa();
    caixas.RespondeArquivo(arquivo);
    caixas.RespondeMensagem(RespostaMsg::Ok);
    const auto t0 = std::chrono::steady_clock::now();
    janela->cmdAbrir_Click();
    const auto t1 = std::chrono::steady_clock::now();
    total += std::chrono::duration<double, std::milli>(t1 - t0).count();
    benchmark::DoNotOptimize(janela->Estado().win.Qtde);
    // The layout pass the click asked for, which Qt runs with the next
    // paint: shown beside the click, not in its ratio.
    estado.PauseTiming();
    const auto t2 = std::chrono::steady_clock::now();
    QApplication::processEvents();
    const auto t3 = std::chrono::steady_clock::now();
    disposicao += std::chrono::duration<double, std::milli>(t3 - t2).count();
    benchmark::DoNotOptimize(LeituraNua(arquivo));
    nua += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t3).count();
    estado.ResumeTiming();
  }
  if (caixas.Mostrados().empty() || caixas.Mostrados().back().texto != "O Layout Varelux foi carregado com sucesso.")
    estado.SkipWithError("o layout não foi aberto");
  const double vezes = estado.iterations() ? static_cast<double>(estado.iterations()) : 1;
  const double abrir = total / vezes;
  const double piso = nua / vezes;
  estado.counters["clique_ms"] = abrir;
  estado.counters["leitura_nua_ms"] = piso;
  estado.counters["clique_sobre_leitura_nua"] = piso > 0 ? abrir / piso : 0;
  estado.counters["disposicao_depois_ms"] = disposicao / vezes;
  // Closing asks its question of the scripted boxes: yes.
  caixas.RespondeMensagem(RespostaMsg::Sim);
  janela->close();
  janela.release();  // deleted on close
}
BENCHMARK(BM_AbreLayoutSessentaRobosNaJanela)->Unit(benchmark::kMillisecond);

}  // namespace

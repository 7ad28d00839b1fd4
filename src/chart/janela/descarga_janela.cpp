#include "chart/janela/descarga_janela.h"

#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "app/programas_auxiliares.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/janela/suporte_janela.h"
#include "common/envia_mensagem.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"
#include "platform/processos.h"
#include "platform/relogio.h"

#include <algorithm>
#include <set>
#include <unistd.h>

namespace qv {
namespace {

constexpr int kPassoColetaMs = 300;
constexpr int kPassoEncerraMs = 100;

constexpr std::string_view kPerguntaJanela = "Deseja fechar APENAS esta janela?";
constexpr std::string_view kPerguntaSair =
    "Deseja sair do Quorvex agora?\r\n\r\nFechar esta janela fechará todas as\r\noutras de janelas de gráfico "
    "também.";

void SaiDaCoordenacao(int n) {
  ApagaBatimento(n);
  ApagaConfig(kAplicacao, kSecaoGrafAbertPapel, std::to_string(n));
}

}  // namespace

std::vector<int> JanelasDaSessao() {
  std::set<int> janelas{1};
  for (int n : JanelasVivas()) janelas.insert(n);
  return {janelas.begin(), janelas.end()};
}

std::string SalvarConfigJan(const std::vector<int>& janelas) {
  std::vector<ItemConfigJanela> itens;
  for (int k : janelas)
    itens.push_back({k, LeTextoRetangulo(LeConfig(kAplicacao, kSecaoJNJanela, std::to_string(k)))});
  std::sort(itens.begin(), itens.end(),
            [](const ItemConfigJanela& a, const ItemConfigJanela& b) { return a.janela < b.janela; });
  const std::string texto = TextoConfigJanelas(itens);
  GravaConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas, texto);
  return texto;
}

TemposDescarga LeTemposDescarga() {
  TemposDescarga t;
  auto le = [](const char* chave, int& destino) {
    const auto v = LeInteiro(LeConfig(kAplicacao, kSecaoPref, chave));
    if (v && *v > 0 && *v <= 600000) destino = static_cast<int>(*v);
  };
  le("MsColetaLayouts", t.msColeta);
  le("MsEncerraJanelas", t.msEncerra);
  return t;
}

std::vector<RespostaColeta> ColetaLayoutsTemporarios(const ServicosDescarga& g) {
  const uint64_t limite = static_cast<uint64_t>(LeTemposDescarga().msColeta);
  std::vector<RespostaColeta> respostas;
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoGrafAbert)) {
    auto n = LeInteiro(chave);
    if (!n || *n < 1 || *n > 99) continue;
    const int k = static_cast<int>(*n);
    auto idade = IdadeBatimento(g.relogio(), k);
    if (!idade || *idade >= kSegundosBatimentoVivo || !JanelaViva(k)) continue;
    GravaConfig(kAplicacao, kSecaoSalvaTempLayout, chave, std::to_string(CarimboAgora(g.relogio())));
    respostas.push_back({k, false});
  }
  std::sort(respostas.begin(), respostas.end(),
            [](const RespostaColeta& a, const RespostaColeta& b) { return a.janela < b.janela; });

  const uint64_t inicio = g.relogio().Tique();
  for (int passo = 0;; ++passo) {
    int prontas = 0;
    // The latest answer in the windows' order: one that is done, or one
    // that is saving now.
    std::string desc;
    for (RespostaColeta& r : respostas) {
      if (!r.pronta) {
        const std::string v = LeConfig(kAplicacao, kSecaoSalvaTempLayout, std::to_string(r.janela));
        r.pronta = v == "OK";
        if (r.pronta) desc = "Gráfico " + std::to_string(r.janela) + " pronto.";
        else if (v == "Gravando") desc = "Gráfico " + std::to_string(r.janela) + " encerrando.";
      }
      prontas += r.pronta;
    }
    g.mostraFechamento(desc, prontas, static_cast<int>(respostas.size()));
    if (prontas == static_cast<int>(respostas.size())) break;
    // Bounded by the clock and by the steps taken, so a clock that does not
    // move (or moves back) cannot hold the exit.
    const uint64_t decorrido = std::max<uint64_t>(g.relogio().Tique() - inicio, uint64_t(passo) * kPassoColetaMs);
    if (decorrido >= limite) break;
    g.processaEventos(kPassoColetaMs);
  }
  g.fechaFechamento();
  return respostas;
}

std::vector<int> EncerraJanelasDaSessao(int msEspera, const ServicosDescarga& g) {
  struct Alvo {
    int janela;
    pid_t pid;
    std::string marca;
  };
  std::vector<Alvo> alvos;
  for (int k : JanelasVivas()) {
    if (k == 1) continue;
    std::string marca;
    const pid_t pid = ProcessoDaJanela(k, &marca);
    if (pid == 0 || pid == ::getpid()) continue;
    alvos.push_back({k, pid, marca});
    PedeFechamento(g.relogio(), k);
  }
  auto vivo = [](const Alvo& a) { return MarcaProcesso(a.pid) == a.marca; };
  for (int decorrido = 0; decorrido < msEspera; decorrido += kPassoEncerraMs) {
    if (std::none_of(alvos.begin(), alvos.end(), vivo)) break;
    g.processaEventos(kPassoEncerraMs);
  }
  std::vector<int> encerradas;
  for (const Alvo& a : alvos) {
    // The mark is checked right before the signal: a pid the kernel gave to
    // another process meanwhile is left alone.
    if (vivo(a)) {
      TerminaProcesso(a.pid);
      encerradas.push_back(a.janela);
      SaiDaCoordenacao(a.janela);
    }
    ApagaConfig(kAplicacao, kSecaoFechaSessao, std::to_string(a.janela));
  }
  return encerradas;
}

void EncerraJanelaDaSessao(int numJanela, const ServicosDescarga& g) {
  g.salvaLayoutTemp();
  SaiDaCoordenacao(numJanela);
  JanGrafCarregada()[1] = false;
  g.encerraProcesso();
}

FimDescarga DescarregaJanela(int n, bool atualizando, const ServicosDescarga& g) {
  if (g.marcaReconexao()) return FimDescarga::Reconexao;
  const std::string chave = std::to_string(n);
  GravaConfig(kAplicacao, kSecaoJNJanela, chave, TextoRetangulo(g.retangulo()));

  auto pergunta = [&](std::string_view texto) { return g.pergunta("Pergunta", std::string(texto)); };

  if (n != 1) {
    g.limpaTagEnvioAnalise();
    if (!pergunta(kPerguntaJanela)) return FimDescarga::Cancelada;
    EncerraJanelaDaSessao(n, g);
    return FimDescarga::Encerrada;
  }

  if (!atualizando) {
    if (!pergunta(kPerguntaSair)) {
      g.reabreJanelasAuxiliares();
      return FimDescarga::Cancelada;
    }
    ApagaConfig(kAplicacao, kSecaoGrafAbertConfig);
    for (int k : JanelasDaSessao())
      GravaConfig(kAplicacao, kSecaoGrafAbertConfig, std::to_string(k), LeConfig(kAplicacao, kSecaoJNJanela, std::to_string(k)));
    g.limpaTagEnvioAnalise();
    g.paraTimersEOculta();
    // Only what the program itself downloaded or wrote here; the folder
    // holds the user's files too.
    ApagaArquivosBaixados();
    ::unlink(CaminhoPrograma("update.ini").c_str());
  }

  if (SessaoAtual().ModoTeste != "Teste") EnviaMensagem(g.caixas(), "QMoff", kJanelaAgente, kCodigoComando);
  g.gravaPosicoesAuxiliares();
  ColetaLayoutsTemporarios(g);
  g.salvaLayoutTemp();
  SalvarConfigJan(JanelasDaSessao());
  // In place of the outside closing program: the session's other windows
  // are asked to close, and ended when they do not, so that the next start
  // finds none running and reopens the saved set.
  EncerraJanelasDaSessao(LeTemposDescarga().msEncerra, g);
  // The feeder was started for this session: it ends with it, or it would
  // go on writing quotes for a program that is gone.
  g.fechaFeeder();
  ApagaBatimento(n);
  g.encerraProcesso();
  return FimDescarga::Encerrada;
}

}  // namespace qv

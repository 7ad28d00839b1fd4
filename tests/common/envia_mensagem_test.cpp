#include "common/grafico_consultado_falso.h"
#include "common/entrega_sessao.h"
#include "common/envia_mensagem.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "peer_mensagens/peer_mensagens.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_roteiro.h"
#include "platform/execucao.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>

QV_PROCESSO_FILHO(dorme_mensagem) {
  for (int i = 0; i < 300; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}

namespace qv {
namespace {

using teste::PastaTemporaria;
using namespace std::string_literals;

bool EsperaAte(const std::function<bool()>& condicao, int ms = 10000) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

size_t Ocorrencias(std::string_view texto, std::string_view parte) {
  size_t n = 0;
  for (size_t pos = texto.find(parte); pos != std::string_view::npos; pos = texto.find(parte, pos + 1))
    ++n;
  return n;
}

// Restores the process-wide session a test changes.
class SessaoGuardada {
 public:
  SessaoGuardada() : copia_(SessaoAtual()) {}
  ~SessaoGuardada() { SessaoAtual() = copia_; }

 private:
  Sessao copia_;
};


TEST(EnviaMensagem, ComandoChegaInteiroComCodigoENul) {
  PastaTemporaria pasta;
  teste::PeerMensagensTeste agente{std::string(kJanelaAgente)};
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(agente.Aberto());
  ASSERT_TRUE(roteador.Aberto());
  DialogosRoteiro roteiro;

  EXPECT_TRUE(EnviaMensagem(roteiro, "Sair", kJanelaAgente, kCodigoComando));
  // 254 Windows-1252 bytes, the last one from a two-byte UTF-8 character.
  const std::string limite = std::string(253, 'a') + "é";
  EXPECT_TRUE(EnviaMensagem(roteiro, limite, kJanelaRoteador, kCodigoComando));
  teste::GraficoConsultadoFalso grafico("PETR4");
  EXPECT_TRUE(PedeBoletaClick(roteiro, grafico));
  // One byte more does not fit the old buffer: nothing goes.
  EXPECT_FALSE(EnviaMensagem(roteiro, limite + "a", kJanelaRoteador, kCodigoComando));

  // The sends are synchronous: what was handled is already recorded.
  const auto doAgente = agente.Recebidas();
  ASSERT_EQ(doAgente.size(), 1u);
  EXPECT_EQ(doAgente[0].codigo, 3u);
  EXPECT_EQ(doAgente[0].bytes, "Sair");
  EXPECT_TRUE(doAgente[0].terminaEmNul);

  const auto doRoteador = roteador.Recebidas();
  ASSERT_EQ(doRoteador.size(), 2u);
  EXPECT_EQ(doRoteador[0].bytes, TextoParaAnsi(limite));
  EXPECT_EQ(doRoteador[0].bytes.size(), 254u);
  EXPECT_TRUE(doRoteador[0].terminaEmNul);
  EXPECT_EQ(doRoteador[1].codigo, 2u);
  EXPECT_EQ(doRoteador[1].bytes, "bclick");

  // A command for a window that is not there is dropped without a word.
  EXPECT_FALSE(EnviaMensagem(roteiro, "Sair", "JanelaQueNaoExiste", kCodigoComando));
  EXPECT_TRUE(roteiro.Mostrados().empty());
}

TEST(EnviaMensagem, AgenteAtualizandoSoAceitaQMoff) {
  PastaTemporaria pasta;
  SessaoGuardada guarda;
  teste::PeerMensagensTeste agente{std::string(kJanelaAgente)};
  ASSERT_TRUE(agente.Aberto());
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Ok);

  SessaoAtual().EstadoDados = "Bloq";
  EXPECT_TRUE(EnviaMensagem(roteiro, "QMoff", kJanelaAgente, kCodigoComando));
  EXPECT_FALSE(EnviaMensagem(roteiro, "Sair", kJanelaAgente, kCodigoComando));

  const auto recebidas = agente.Recebidas();
  ASSERT_EQ(recebidas.size(), 1u);
  EXPECT_EQ(recebidas[0].bytes, "QMoff");
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "O Quorvex está sendo atualizado, aguarde.");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Aguarde");
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Informacao);
  EXPECT_FALSE(roteiro.HouveInesperado());

  SessaoAtual().EstadoDados = "DBloq";
  EXPECT_TRUE(EnviaMensagem(roteiro, "Sair", kJanelaAgente, kCodigoComando));
  EXPECT_EQ(agente.Recebidas().size(), 2u);
}

TEST(EnquadraOrdem, SoAMarcaFinalTemArrobaPontoEVirgula) {
  const std::string_view fim = kFimOrdem;
  struct Caso {
    std::string texto, esperado;
  } casos[] = {
      {"", ""},
      {"C;PETR4;100", "C;PETR4;100"},
      {"a@.;b@.;c", "abc"},
      // A removal that joins "@" with ".;" forms a new mark: it goes too.
      {"x@@.;.;y", "xy"},
      {"@@.;.;.;.;.;@", ".;.;.;@"},
      {"@.;.;.;.;.;@meio", ".;.;.;.;@meio"},
  };
  for (const auto& c : casos) {
    const std::string enquadrado = EnquadraOrdem(c.texto);
    EXPECT_EQ(enquadrado, c.esperado + std::string(fim)) << c.texto;
    EXPECT_EQ(Ocorrencias(enquadrado, "@.;"), 1u) << c.texto;
  }
}

TEST(EnviaOrdemRoteador, EnquadradaInteiraAteOLimite) {
  PastaTemporaria pasta;
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(roteador.Aberto());
  DialogosRoteiro roteiro;
  teste::GraficoConsultadoFalso grafico("PETR4");

  const std::string fim(kFimOrdem);
  EXPECT_TRUE(EnviaOrdemRoteador(roteiro, "C;PETR4@.;;100@@.;.;;fim", kJanelaRoteador, grafico));
  // Framed at exactly 32768 bytes, counted in Windows-1252 ("ç" is one), and
  // with marks inside that are removed before the length is measured.
  const std::string cheia = "ç" + std::string(kMaxBytesOrdem - fim.size() - 1, 'x');
  EXPECT_TRUE(EnviaOrdemRoteador(roteiro, "@.;" + cheia + "@.;", kJanelaRoteador, grafico));
  // One byte more: refused, never sent without its end mark.
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(EnviaOrdemRoteador(roteiro, cheia + "x", kJanelaRoteador, grafico));

  const auto recebidas = roteador.Recebidas();
  ASSERT_EQ(recebidas.size(), 2u);
  EXPECT_EQ(recebidas[0].codigo, 3u);
  EXPECT_EQ(recebidas[0].bytes, "C;PETR4;100;fim" + fim);
  EXPECT_TRUE(recebidas[0].terminaEmNul);
  EXPECT_EQ(recebidas[1].bytes.size(), kMaxBytesOrdem);
  EXPECT_EQ(recebidas[1].bytes, TextoParaAnsi(cheia + fim));
  EXPECT_TRUE(recebidas[1].terminaEmNul);

  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "A ordem é longa demais e NÃO SERÁ ENVIADA.");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

// The hand-off a worker thread makes for a robot order: framed and sent
// when the router's window is there, "no window" (nothing shown) when not.
TEST(EntregaOrdemRoteador, EnquadradaSemNadaNaTela) {
  PastaTemporaria pasta;
  EXPECT_EQ(EntregaOrdemRoteador("COMPRA x PETR4"), ResultadoEnvio::JanelaInexistente);
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(roteador.Aberto());
  EXPECT_EQ(EntregaOrdemRoteador("COMPRA x PETR4@.;"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EntregaOrdemRoteador(std::string(kMaxBytesOrdem, 'x')), ResultadoEnvio::Falha);
  const auto recebidas = roteador.Recebidas();
  ASSERT_EQ(recebidas.size(), 1u);
  EXPECT_EQ(recebidas[0].codigo, 3u);
  EXPECT_EQ(recebidas[0].bytes, "COMPRA x PETR4" + std::string(kFimOrdem));
}

TEST(Entrega, ChaveDeUmUsoSoComOFormatoCerto) {
  PastaTemporaria pasta;
  const std::string a = GravaEntrega("primeiro"), b = GravaEntrega("segundo");
  ASSERT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
  // Keys of another form read nothing and, above all, delete nothing (an
  // empty key would name the whole section).
  // The altered key is kept in a named string: a view of a temporary would
  // dangle before the loop reads it.
  const std::string outraLetra = "G" + a.substr(1);
  for (std::string_view ruim : {std::string_view(), std::string_view("abc"),
                                std::string_view(a).substr(0, 31), std::string_view(outraLetra)})
    EXPECT_EQ(TomaEntrega(ruim), "") << ruim;
  EXPECT_EQ(TomaEntrega(a), "primeiro");
  EXPECT_EQ(TomaEntrega(a), "");
  EXPECT_EQ(TomaEntrega(b), "segundo");
}

// A hand-over no program took (its start failed, or the program never reads
// it) does not stay in the store with the session's secrets: past its time
// the next hand-over written or taken removes it, and only what is past.
TEST(Entrega, NaoTomadaSaiDoArmazemNoSeuTempo) {
  PastaTemporaria pasta;
  const int64_t agora = static_cast<int64_t>(::time(nullptr));
  const std::string velha = GravaEntrega("HashLogin=1-5f4dcc3b5aa765d61d8327deb882cf99");
  const std::string nova = GravaEntrega("nova");
  ASSERT_FALSE(velha.empty());
  // Still within its time: nothing goes.
  DescartaEntregasVencidas(agora + kSegundosEntrega - 5);
  EXPECT_EQ(ListaConfig("Quorvex", "Entrega").size(), 4u);
  // Past it: both go, values and times; a name of another form stays.
  GravaConfig("Quorvex", "Entrega", "outra", "x");
  DescartaEntregasVencidas(agora + kSegundosEntrega + 5);
  const auto restam = ListaConfig("Quorvex", "Entrega");
  ASSERT_EQ(restam.size(), 1u);
  EXPECT_EQ(restam[0].first, "outra");
  EXPECT_EQ(TomaEntrega(velha), "");
  // Taking one removes its time too; one whose time is missing counts as old.
  ApagaConfig("Quorvex", "Entrega");
  const std::string a = GravaEntrega("a");
  EXPECT_EQ(TomaEntrega(a), "a");
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty());
  GravaConfig("Quorvex", "Entrega", std::string(32, 'e'), "sem hora");
  const std::string b = GravaEntrega("b");
  EXPECT_EQ(LeConfig("Quorvex", "Entrega", std::string(32, 'e')), "");
  // A time whose hand-over another program took goes with the next pass.
  ApagaConfig("Quorvex", "Entrega", b);
  DescartaEntregasVencidas(agora);
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty());
}

// Everything that looks at whether an "rzq.exe" process runs is in this one
// test: processes are seen by every test of the user running at the same time.
TEST(OfertaRoteador, FaltaLoginOuPerguntaEAbreComChaveDeUmUso) {
  PastaTemporaria pasta;
  SessaoGuardada guarda;
  DialogosRoteiro roteiro;
  ASSERT_EQ(ContaProcessos("rzq.exe"), 0) << "another rzq.exe runs for this user";
  teste::GraficoConsultadoFalso grafico("PETR4");

  // Other texts to a missing router are dropped silently.
  EXPECT_FALSE(EnviaMensagem(roteiro, "RBT PARA", kJanelaRoteador, kCodigoComando));
  EXPECT_TRUE(roteiro.Mostrados().empty());

  // The router runs but its window is not up: not logged in.
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  pid_t falso = IniciaPrograma(exe, {"--quorvex-filho=dorme_mensagem"}, "", "rzq.exe");
  ASSERT_GT(falso, 0);
  ASSERT_TRUE(EsperaAte([] { return ContaProcessos("rzq.exe") == 1; }));
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(PedeBoletaClick(roteiro, grafico));
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto,
            "DA Duzuve ainda não logado. Efetue o login na corretora.\r\n\r\n"
            "NENHUMA ORDEM SERÁ ENVIADA");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Falta Login - Corretora");
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Critico);
  // Ended by its pid, never by the name: a test run outside a namespace of
  // its own sees every rzq.exe of the user, the e2e scenarios' stand-ins too.
  ASSERT_TRUE(FechaProcesso(falso));
  ASSERT_EQ(ContaProcessos("rzq.exe"), 0);

  // Not running: the question; No starts nothing.
  roteiro.Limpa();
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(EnviaOrdemRoteador(roteiro, "C;PETR4;100", kJanelaRoteador, grafico));
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto,
            "DA Duzuve não está aberto.\r\n\r\nESTA ORDEM NÃO SERÁ ENVIADA\r\n\r\n"
            "Deseja abri-lo agora?");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Abrir DA Duzuve?");
  EXPECT_EQ(roteiro.Mostrados()[0].botoes, BotoesMsg::SimNao);

  // Yes, but there is no router in the program folder: said so.
  roteiro.Limpa();
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(PedeBoletaClick(roteiro, grafico));
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "DA Duzuve não encontrado");
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty());

  // Yes with a router present: it starts with nothing but the one-time key.
  Sessao& s = SessaoAtual();
  s.Log_CPF = "12345678909";
  s.TokenSessao = "TOKEN-SECRETO-7f3a";
  s.HashLogin = "HASH-SECRETO-91bc";
  s.HostServidor = "127.0.0.1";
  s.PortaServidor = "8443";
  s.RotaServidor = "/rota";
  s.ExtraServidor = "extra";
  s.SiteQM2 = "http://127.0.0.1:9";
  const std::string argumentos = pasta.Arquivo("rzq-args");
  const std::string rzq = pasta.PastaPrograma() + "/rzq.exe";
  std::filesystem::create_directories(pasta.PastaPrograma());
  teste::GravaArquivo(rzq,
                      "#!/bin/sh\n"
                      "trap 'kill $! 2>/dev/null; exit 0' TERM\n"
                      "echo $$ > '" + argumentos + ".pid'\n"
                      "printf '%s\\n' \"$@\" > '" + argumentos + ".tmp'\n"
                      "mv '" + argumentos + ".tmp' '" + argumentos + "'\n"
                      // Its own descriptors closed: if the script is killed
                      // outright, the orphaned sleep holds no test output open.
                      "sleep 30 </dev/null >/dev/null 2>&1 &\n"
                      "wait\n");
  ::chmod(rzq.c_str(), 0755);
  roteiro.Limpa();
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  EXPECT_FALSE(EnviaOrdemRoteador(roteiro, "C;PETR4;100", kJanelaRoteador, grafico));
  EXPECT_EQ(roteiro.Mostrados().size(), 1u);

  ASSERT_TRUE(EsperaAte([&] { return std::filesystem::exists(argumentos); }));
  ASSERT_GT(ProcuraProcesso("rzq.exe"), 0);
  const pid_t iniciado = static_cast<pid_t>(std::stol(teste::LeArquivo(argumentos + ".pid")));
  ASSERT_GT(iniciado, 0);
  const std::string linha = teste::LeArquivo("/proc/" + std::to_string(iniciado) + "/cmdline");
  for (const std::string& segredo : {s.TokenSessao, s.HashLogin, s.Log_CPF})
    EXPECT_EQ(linha.find(segredo), std::string::npos) << segredo;
  std::string chave = teste::LeArquivo(argumentos);
  ASSERT_FALSE(chave.empty());
  chave.pop_back();  // the script's line break
  // The interpreter, the script, the key: nothing else.
  EXPECT_EQ(linha, "/bin/sh\0"s + rzq + "\0"s + chave + "\0"s);
  EXPECT_EQ(TomaEntrega(chave),
            "12345678909,TOKEN-SECRETO-7f3a,HASH-SECRETO-91bc,127.0.0.1,8443,/rota,extra,PETR4,"
            "http://127.0.0.1:9,BOLETA");
  EXPECT_EQ(TomaEntrega(chave), "");

  EXPECT_TRUE(FechaProcesso(iniciado));
  // The script's trap ends its sleep as it goes, and a child the script has
  // forked but not yet turned into the sleep still carries the script's name
  // until then.
  EXPECT_TRUE(EsperaAte([] { return ContaProcessos("rzq.exe") == 0; })) << ContaProcessos("rzq.exe");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv

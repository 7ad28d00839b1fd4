/*
 * Checks that a message sent to a window title over a Unix stream socket arrives byte for byte and
 * is acknowledged only after its handler has run. The sends go two ways: through the calls under
 * test, and through Conecta, Quadro and EnviaCru, which write raw frames so that a test can break
 * the format. Each test makes its PastaTemporaria before it opens a receiver or asks for a socket
 * path, because the sockets live below that folder. Two tests need root, to hand a folder or a
 * connection to another user.
 */
#include "peer_mensagens/peer_mensagens.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/mensagens.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns a connected descriptor that the caller must close, or -1 when nobody listens at the
// path. The address starts zeroed and at most its size less one is copied, so the path stays
// terminated; a longer one would be cut.
int Conecta(const std::string& caminho) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  std::strncpy(endereco.sun_path, caminho.c_str(), sizeof endereco.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The header is two 32-bit numbers, lowest byte first, then the body as given. Quadro(3, 5, "Sair"
// with its NUL) gives 03 00 00 00 05 00 00 00 and five more bytes. The count is not taken from the
// body, so that a test can declare a false one.
std::string Quadro(uint32_t codigo, uint32_t contagem, const std::string& corpo) {
  std::string q;
  for (uint32_t v : {codigo, contagem})
    for (int i = 0; i < 4; ++i) q.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return q + corpo;
}

// Sends raw bytes, optionally closes the writing side, and returns what the
// receiver answered: 1 for the acknowledgement, 0 when it closed without one,
// -1 on time-out or error.
int EnviaCru(const std::string& caminho, const std::string& bytes, bool fechaEscrita) {
  int fd = Conecta(caminho);
  if (fd < 0) return -1;
  size_t enviado = 0;
  while (enviado < bytes.size()) {
    // A send may take only part of the bytes, so the loop goes on from what was taken.
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test process.
    ssize_t n = ::send(fd, bytes.data() + enviado, bytes.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;  // the receiver may refuse and close before the end
    enviado += static_cast<size_t>(n);
  }
  // Tells the receiver that no more bytes will come while the answer can still be read. Without
  // it, a receiver given a short frame would wait for the rest while this side waits for its
  // answer.
  if (fechaEscrita) ::shutdown(fd, SHUT_WR);
  pollfd p{fd, POLLIN, 0};
  int resultado = -1;
  if (::poll(&p, 1, 5000) == 1) {
    char c;
    ssize_t n = ::recv(fd, &c, 1, 0);
    // A receiver that closes with bytes still unread may show up here as a reset connection
    // instead of a plain end, so both count as a refusal.
    resultado = n == 1 ? 1 : (n == 0 || errno == ECONNRESET) ? 0 : -1;
  }
  ::close(fd);
  return resultado;
}

}  // namespace

// Exit codes: 0 refused, 1 acknowledged or no clear answer, 2 could not connect, 3 could not
// change user. The group changes first, since the process may no longer do it once it has given up
// root.
QV_PROCESSO_FILHO(envia_como_outro) {
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
  // A trial connection tells a path that is still barred, code 2, from a receiver that lets the
  // user connect and then refuses the message.
  int fd = Conecta(args.at(0));
  if (fd < 0) return 2;
  ::close(fd);
  return EnviaCru(args.at(0), Quadro(3, 5, std::string("Sair", 5)), false) == 0 ? 0 : 1;
}

namespace qv {
namespace {

using teste::PastaTemporaria;
using teste::PeerMensagensTeste;

int64_t Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - desde)
      .count();
}

TEST(Mensagens, ChegamOsBytesExatos) {
  PastaTemporaria pasta;
  PeerMensagensTeste agente("BorvelAgt");
  ASSERT_TRUE(agente.Aberto());
  EXPECT_TRUE(JanelaExiste("BorvelAgt"));
  // The text goes in as UTF-8 and must arrive with one byte per character: "ç" as E7, "€" as 80.
  // The literal is split after \x80 because the 5 would otherwise be read as part of the escape.
  // The embedded NUL needs an explicit length, and an empty text is still a message.
  const struct {
    uint32_t codigo;
    std::string texto, bytes;
  } casos[] = {
      {3, "Sair", "Sair"},
      {3, "QMoff", "QMoff"},
      {2, "bclick", "bclick"},
      {3, "Ação – €5 ÿ", "A\xE7\xE3o \x96 \x80" "5 \xFF"},
      {3, "", ""},
      {3, std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : casos)
    EXPECT_EQ(EnviaCopyData("BorvelAgt", c.codigo, c.texto), ResultadoEnvio::Enviado) << c.texto;
  // No wait is needed before reading the list, because each send returned only after its message
  // was handled.
  const auto recebidas = agente.Recebidas();
  ASSERT_EQ(recebidas.size(), std::size(casos));
  for (size_t i = 0; i < recebidas.size(); ++i) {
    EXPECT_EQ(recebidas[i].codigo, casos[i].codigo);
    EXPECT_EQ(recebidas[i].bytes, casos[i].bytes);
    // The closing NUL is reported by this flag and is not counted in bytes, so "Sair" arrives as
    // four bytes.
    EXPECT_TRUE(recebidas[i].terminaEmNul);
    EXPECT_EQ(recebidas[i].Texto(), casos[i].texto);
    EXPECT_EQ(recebidas[i].remetente, ::getuid());
  }
}

TEST(Mensagens, LimitesDeTamanho) {
  PastaTemporaria pasta;
  PeerMensagensTeste roteador("BorvelRZQ");
  ASSERT_TRUE(roteador.Aberto());
  std::string cedilhas;
  // The limit counts bytes after conversion. This text has twice the limit in UTF-8 but exactly
  // the limit once converted, so it passes; one more "!" takes it over.
  for (size_t i = 0; i < kMaxBytesMensagem; ++i) cedilhas += "ç";  // two UTF-8 bytes, one sent
  const std::string textos[] = {std::string(254, 'x'), std::string(32767, 'y'),
                                std::string(kMaxBytesMensagem, 'z'), cedilhas};
  for (const auto& t : textos) EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, t), ResultadoEnvio::Enviado);
  EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, std::string(kMaxBytesMensagem + 1, 'w')), ResultadoEnvio::Falha);
  EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, cedilhas + "!"), ResultadoEnvio::Falha);

  const auto recebidas = roteador.Recebidas();
  // The count also proves that neither of the two texts over the limit reached the receiver in
  // part or in whole.
  ASSERT_EQ(recebidas.size(), std::size(textos));
  for (size_t i = 0; i < recebidas.size(); ++i) {
    EXPECT_EQ(recebidas[i].bytes, TextoParaAnsi(textos[i]));
    EXPECT_TRUE(recebidas[i].terminaEmNul);
  }
}

// Connections that never send a frame cannot shut the receiver: past the
// most it keeps, each new one pushes out the oldest, so a sender that
// writes its frame at once still gets through.
TEST(Mensagens, ConexoesMudasNaoBloqueiamOReceptor) {
  PastaTemporaria pasta;
  PeerMensagensTeste agente("BorvelAgt");
  ASSERT_TRUE(agente.Aberto());
  const std::string caminho = CaminhoSocketJanela("BorvelAgt");
  std::vector<int> mudas;
  for (int i = 0; i < 70; ++i) {
    const int fd = Conecta(caminho);
    ASSERT_GE(fd, 0) << i;
    // The descriptors stay open on this side, so it is the receiver that has to let connections
    // go.
    mudas.push_back(fd);
  }
  EXPECT_EQ(EnviaCopyData("BorvelAgt", 3, "Sair", 5000), ResultadoEnvio::Enviado);
  EXPECT_EQ(EnviaCru(caminho, Quadro(3, 6, std::string("QMoff", 6)), false), 1);
  ASSERT_TRUE(agente.Espera(2, 5000));
  // The oldest silent one was let go: it reads the end of the stream.
  pollfd p{mudas.front(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
  char c;
  // Zero is a plain end and a negative value a reset; either shows that the receiver dropped the
  // connection.
  EXPECT_LE(::recv(mudas.front(), &c, 1, 0), 0);
  for (int fd : mudas) ::close(fd);
}

TEST(Mensagens, JanelaInexistente) {
  PastaTemporaria pasta;
  EXPECT_FALSE(JanelaExiste("BorvelRZQ"));
  EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, "bclick"), ResultadoEnvio::JanelaInexistente);
  // Titles are exact.
  PeerMensagensTeste agente("BorvelAgt");
  ASSERT_TRUE(agente.Aberto());
  // A title that differs only in case, or that merely begins with the open one, finds no window.
  EXPECT_EQ(EnviaCopyData("borvelagt", 3, "Sair"), ResultadoEnvio::JanelaInexistente);
  EXPECT_EQ(EnviaCopyData("BorvelAgt2", 3, "Sair"), ResultadoEnvio::JanelaInexistente);
  EXPECT_TRUE(agente.Recebidas().empty());
}

TEST(Mensagens, SocketDeReceptorMortoESubstituido) {
  PastaTemporaria pasta;
  const std::string caminho = CaminhoSocketJanela("BorvelRZQ");
  ASSERT_FALSE(caminho.empty());
  {
    // A receiver that died: its socket file stays, nobody listens.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.c_str(), sizeof endereco.sun_path - 1);
    // Binding creates the socket file and closing the descriptor does not remove it, which leaves
    // the path as a dead process would.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ::listen(fd, 1);
    ::close(fd);
  }
  ASSERT_TRUE(std::filesystem::exists(caminho));
  // The leftover file alone does not make a window exist; somebody must be listening on it.
  EXPECT_FALSE(JanelaExiste("BorvelRZQ"));
  EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, "x"), ResultadoEnvio::JanelaInexistente);

  // Opening has to clear the dead file away, since a bind to a path that already exists fails.
  PeerMensagensTeste roteador("BorvelRZQ");
  ASSERT_TRUE(roteador.Aberto());
  EXPECT_EQ(EnviaCopyData("BorvelRZQ", 3, "x"), ResultadoEnvio::Enviado);
  EXPECT_EQ(roteador.Recebidas().size(), 1u);
}

TEST(Mensagens, UmReceptorPorTitulo) {
  PastaTemporaria pasta;
  ReceptorMensagens primeiro, segundo;
  ASSERT_TRUE(primeiro.Abre("BorvelAgt"));
  // A live receiver keeps its title: the second one is turned away and stays closed, yet it can
  // still open under another title.
  EXPECT_FALSE(segundo.Abre("BorvelAgt"));
  EXPECT_FALSE(segundo.Aberto());
  EXPECT_TRUE(segundo.Abre("Outra janela"));
  primeiro.Fecha();
  EXPECT_FALSE(std::filesystem::exists(CaminhoSocketJanela("BorvelAgt")));
  EXPECT_TRUE(segundo.Abre("BorvelAgt"));  // leaves "Outra janela"
  EXPECT_FALSE(std::filesystem::exists(CaminhoSocketJanela("Outra janela")));
  EXPECT_EQ(segundo.Titulo(), "BorvelAgt");
}

TEST(Mensagens, EnvioEsperaOTratamento) {
  PastaTemporaria pasta;
  std::atomic<bool> tratada{false};
  PeerMensagensTeste lento("BorvelAgt", [&](const MensagemRecebida&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tratada = true;
  });
  ASSERT_TRUE(lento.Aberto());
  auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(EnviaCopyData("BorvelAgt", 3, "Sair"), ResultadoEnvio::Enviado);
  // Read straight after the send returns, with no wait, so it holds only if the acknowledgement
  // follows the handler.
  EXPECT_TRUE(tratada);
  EXPECT_GE(Ms(inicio), 300);

  // Not handled in time: the sender gives up and says so.
  tratada = false;
  inicio = std::chrono::steady_clock::now();
  // The sender waits 100 ms for a handler that takes 300. The bound of 290 below shows that it
  // gave up on its own and did not sit the handler out.
  EXPECT_EQ(EnviaCopyData("BorvelAgt", 3, "QMoff", 100), ResultadoEnvio::Falha);
  EXPECT_LT(Ms(inicio), 290);
  // The message still arrives, so Falha after a time-out does not mean that it was lost.
  EXPECT_TRUE(lento.Espera(2, 5000));
}

// What a sender that tries again must tell apart: no receiver, a message
// taken but not acknowledged in time (it may still be handled), one too
// long to go, one handled.
TEST(Mensagens, DesfechoSeparaOQueNaoChegouDoQueFicouSemResposta) {
  PastaTemporaria pasta;
  EXPECT_EQ(EntregaCopyData("BorvelRZQ", 3, "x"), DesfechoEnvio::Ausente);
  PeerMensagensTeste lento("BorvelRZQ", [&](const MensagemRecebida& m) {
    if (m.bytes == "lenta") std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  ASSERT_TRUE(lento.Aberto());
  EXPECT_EQ(EntregaCopyData("BorvelRZQ", 3, "lenta", 100), DesfechoEnvio::SemConfirmacao);
  EXPECT_EQ(EntregaCopyData("BorvelRZQ", 3, std::string(kMaxBytesMensagem + 1, 'w')), DesfechoEnvio::Invalido);
  EXPECT_EQ(EntregaCopyData("BorvelRZQ", 3, "pronta"), DesfechoEnvio::Confirmado);
  ASSERT_TRUE(lento.Espera(2, 5000));
  // The unacknowledged one was handled all the same, once.
  EXPECT_EQ(lento.Recebidas()[0].bytes, "lenta");
  // Two entries, not three: the text over the limit was turned down before it reached the
  // receiver.
  EXPECT_EQ(lento.Recebidas().size(), 2u);
}

TEST(Mensagens, QuadrosInvalidosSaoRecusados) {
  PastaTemporaria pasta;
  PeerMensagensTeste roteador("BorvelRZQ");
  ASSERT_TRUE(roteador.Aberto());
  const std::string caminho = CaminhoSocketJanela("BorvelRZQ");
  // Each frame breaks one rule. The short ones close the writing side: a frame that declares 10
  // bytes and brings the 5 of "curto" would otherwise just look unfinished. The ones that bring or
  // declare too much must be refused with the connection still open.
  const struct {
    const char* nome;
    std::string bytes;
    bool fechaEscrita;
  } recusados[] = {
      {"declares more than the limit", Quadro(3, kMaxBytesMensagem + 2, ""), false},
      {"declares nothing", Quadro(3, 0, ""), true},
      {"ends before the declared count", Quadro(3, 10, "curto"), true},
      {"goes on after the declared count", Quadro(3, 5, std::string("Sair\0mais", 9)), false},
      {"more bytes than any frame",
       Quadro(3, kMaxBytesMensagem + 1, std::string(kMaxBytesMensagem + 100, 'a')), false},
      {"header cut short", std::string("\x03\x00\x00", 3), true},
  };
  for (const auto& c : recusados) EXPECT_EQ(EnviaCru(caminho, c.bytes, c.fechaEscrita), 0) << c.nome;

  // A frame without the closing NUL is taken as it came.
  EXPECT_EQ(EnviaCru(caminho, Quadro(2, 4, "Sair"), false), 1);
  const auto recebidas = roteador.Recebidas();
  // A single entry shows that none of the refused frames reached the handler and that the receiver
  // went on serving after them.
  ASSERT_EQ(recebidas.size(), 1u);
  EXPECT_EQ(recebidas[0].codigo, 2u);
  EXPECT_EQ(recebidas[0].bytes, "Sair");
  EXPECT_FALSE(recebidas[0].terminaEmNul);
}

TEST(Mensagens, MensagemDeOutroUsuarioERecusada) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can send as another user";
  PastaTemporaria pasta;
  PeerMensagensTeste agente("BorvelAgt");
  ASSERT_TRUE(agente.Aberto());
  const std::string caminho = CaminhoSocketJanela("BorvelAgt");
  // Open the way to the socket for the other user, which the private folder
  // would otherwise stop before the receiver's own check.
  const std::string pastaSockets = std::filesystem::path(caminho).parent_path().string();
  ::chmod(pasta.Caminho().c_str(), 0711);
  ::chmod(pastaSockets.c_str(), 0711);
  ::chmod(caminho.c_str(), 0777);
  // The user is changed in a child process because giving up root cannot be undone, and this
  // process needs its rights to restore the folder modes below.
  pid_t filho = teste::IniciaFilho("envia_como_outro", {caminho});
  EXPECT_EQ(teste::EsperaFilho(filho), 0);
  ::chmod(pastaSockets.c_str(), 0700);
  ::chmod(pasta.Caminho().c_str(), 0700);
  EXPECT_TRUE(agente.Recebidas().empty());
}

TEST(Mensagens, PastaDeOutroUsuarioNaoServe) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
  PastaTemporaria pasta;
  const std::string run = PastaExecucao();
  // Checked before the change of owner, so that the later refusal can only come from the new
  // owner.
  ASSERT_TRUE(PastaPrivada(run));
  ASSERT_EQ(::chown(run.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(PastaPrivada(run));
  EXPECT_TRUE(CaminhoSocketJanela("BorvelAgt").empty());
  ReceptorMensagens receptor;
  EXPECT_FALSE(receptor.Abre("BorvelAgt"));
  EXPECT_EQ(EnviaCopyData("BorvelAgt", 3, "Sair"), ResultadoEnvio::JanelaInexistente);
  ASSERT_EQ(::chown(run.c_str(), ::getuid(), ::getgid()), 0);
  // The failed attempt leaves the receiver usable: once the folder is ours again, the same object
  // opens.
  EXPECT_TRUE(receptor.Abre("BorvelAgt"));
}

TEST(Mensagens, TitulosViramNomesSeguros) {
  PastaTemporaria pasta;
  // The two titles differ only in their 300th character, so a file name made by just cutting the
  // title short would give both the same socket.
  const std::string longo1(300, 'A'), longo2 = std::string(299, 'A') + "B";
  for (const std::string& titulo : {std::string("../../etc/x"), std::string("a/b"), longo1, longo2,
                                    std::string("Gráfico 2")}) {
    const std::string caminho = CaminhoSocketJanela(titulo);
    ASSERT_FALSE(caminho.empty()) << titulo;
    // Strictly less, which leaves room for the closing NUL in the socket address.
    EXPECT_LT(caminho.size(), sizeof(sockaddr_un::sun_path));
    const std::filesystem::path p(caminho);
    // The socket must lie directly in the run folder, so the slashes and ".." of a title may not
    // act as path parts.
    EXPECT_EQ(p.parent_path().string(), PastaExecucao());
    EXPECT_EQ(p.filename().string().rfind("janela-", 0), 0u) << caminho;
  }
  EXPECT_NE(CaminhoSocketJanela(longo1), CaminhoSocketJanela(longo2));
  EXPECT_NE(CaminhoSocketJanela("a"), CaminhoSocketJanela("A"));

  PeerMensagensTeste peer(longo2);
  ASSERT_TRUE(peer.Aberto());
  EXPECT_EQ(EnviaCopyData(longo1, 3, "x"), ResultadoEnvio::JanelaInexistente);
  EXPECT_EQ(EnviaCopyData(longo2, 3, "x"), ResultadoEnvio::Enviado);
}

TEST(Mensagens, ReceptorNoLacoDeEventosDoQt) {
  PastaTemporaria pasta;
  ReceptorMensagens receptor;
  ASSERT_TRUE(receptor.Abre("Janela Qt"));
  QEventLoop laco;
  std::vector<MensagemRecebida> recebidas;
  QSocketNotifier aviso(receptor.Descritor(), QSocketNotifier::Read);
  QObject::connect(&aviso, &QSocketNotifier::activated, [&] {
    receptor.AtendePendentes([&](const MensagemRecebida& m) {
      recebidas.push_back(m);
      // The handler closes its own window, as "Sair" does.
      if (recebidas.size() == 2) {
        // The notifier is turned off before Fecha gives up the descriptor, so that Qt does not go
        // on watching one that is closed.
        aviso.setEnabled(false);
        receptor.Fecha();
        laco.quit();
      }
    });
  });
  // Ends the loop after 10 s if the messages never come, so a failure shows in the checks below
  // instead of hanging the run.
  QTimer::singleShot(10000, &laco, &QEventLoop::quit);
  ResultadoEnvio r1{}, r2{};
  // The sends need a thread of their own: each blocks until its message is handled, and handling
  // needs the loop that runs on this one.
  std::thread remetente([&] {
    r1 = EnviaCopyData("Janela Qt", 3, "Olá");
    r2 = EnviaCopyData("Janela Qt", 3, "Sair");
  });
  laco.exec();
  remetente.join();
  EXPECT_EQ(r1, ResultadoEnvio::Enviado);
  // The second sender is still acknowledged although the handler closed the receiver while
  // handling its message.
  EXPECT_EQ(r2, ResultadoEnvio::Enviado);
  ASSERT_EQ(recebidas.size(), 2u);
  EXPECT_EQ(recebidas[0].Texto(), "Olá");
  EXPECT_FALSE(receptor.Aberto());
  EXPECT_FALSE(JanelaExiste("Janela Qt"));
}

}  // namespace
}  // namespace qv

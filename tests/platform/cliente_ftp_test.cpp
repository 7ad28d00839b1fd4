// Uploads over FTP against the local file server stand-in: files arrive
// byte for byte over the one logged-in connection, and each way a server
// can fail gives a failure in the right step (the login or the upload),
// with a reason that never holds the password.
#include "platform/cliente_ftp.h"
#include "ftp_teste/servidor_ftp_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace qv {
namespace {

using teste::ModoFtp;
using teste::ServidorFtpTeste;

ConfigFtp FtpLocal(const ServidorFtpTeste& s, const std::string& esquema = "") {
  return {esquema + "127.0.0.1:" + std::to_string(s.Porta()), "analista", "segredo"};
}

// Bytes of every value, so a text-mode transfer or a cut would show.
std::string BytesFtp(size_t n) {
  std::string b(n, '\0');
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<char>((i * 37 + i / 256) & 0xFF);
  if (n > 3) b.replace(1, 2, "\r\n");
  return b;
}

TEST(ClienteFtp, ArquivosChegamInteirosNaMesmaConexao) {
  ServidorFtpTeste s;
  ASSERT_NE(s.Porta(), 0);
  SessaoFtp f(FtpLocal(s), 10000);
  const ResultadoFtp c = f.Conecta();
  ASSERT_TRUE(c.ok) << c.erro;
  // A whole number of writes, a rest, and nothing at all.
  for (size_t n : {2500u, 2048u, 0u, 1u}) {
    const std::string caminho = "/Web/analises/T" + std::to_string(n) + ".zbl";
    const ResultadoFtp r = f.Envia(caminho, BytesFtp(n));
    ASSERT_TRUE(r.ok) << n << ": " << r.erro;
    EXPECT_EQ(s.Arquivos()[caminho], BytesFtp(n)) << n;
  }
  // Replaced whole by the next upload.
  ASSERT_TRUE(f.Envia("/Web/analises/T2500.zbl", "novo").ok);
  EXPECT_EQ(s.Arquivos()["/Web/analises/T2500.zbl"], "novo");
  f.Fecha();
  EXPECT_EQ(s.Conexoes(), 1);
  bool binario = false;
  for (const std::string& c : s.Comandos()) binario = binario || c == "TYPE I";
  EXPECT_TRUE(binario);
}

TEST(ClienteFtp, FalhasDoServidor) {
  struct {
    const char* nome;
    ModoFtp modo;
    bool falhaNaConexao;
    const char* motivo;  // part of the reason given
  } casos[] = {
      {"silêncio além do limite", ModoFtp::Silencio, true, "não respondeu a tempo"},
      {"fecha logo depois de saudar", ModoFtp::FechaCedo, true, ""},
      {"login recusado", ModoFtp::RecusaLogin, true, "usuário ou senha recusados"},
      {"gravação recusada", ModoFtp::RecusaStor, false, "recusou a gravação"},
      {"fecha no meio do arquivo", ModoFtp::CortaDados, false, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ServidorFtpTeste s(k.modo);
    ASSERT_NE(s.Porta(), 0);
    SessaoFtp f(FtpLocal(s), 1500);
    const auto inicio = std::chrono::steady_clock::now();
    const ResultadoFtp c = f.Conecta();
    ResultadoFtp r = c;
    if (c.ok) r = f.Envia("/Web/analises/PETR4.zbl", BytesFtp(5000));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(8));
    EXPECT_EQ(!c.ok, k.falhaNaConexao) << c.erro;
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.erro.find(k.motivo), std::string::npos) << r.erro;
    EXPECT_EQ(r.erro.find("segredo"), std::string::npos);
    EXPECT_TRUE(s.Arquivos().empty());
  }
}

TEST(ClienteFtp, SemServidorOuServidorInvalido) {
  // A port nobody listens on, and settings that name no host.
  int porta = 0;
  {
    ServidorFtpTeste fechado;
    porta = fechado.Porta();
  }
  for (const std::string& servidor :
       {std::string("127.0.0.1:") + std::to_string(porta), std::string(""), std::string("host/outro"),
        std::string("usuario@host"), std::string("host\r\nDELE x")}) {
    SCOPED_TRACE(servidor);
    SessaoFtp f({servidor, "analista", "segredo"}, 1500);
    const ResultadoFtp r = f.Conecta();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.empty());
    EXPECT_FALSE(f.Envia("/Web/analises/PETR4.zbl", "x").ok);
  }
}

TEST(ClienteFtp, HostFtpsSoComTlsENuncaMandaOLogin) {
  ServidorFtpTeste s;
  SessaoFtp f(FtpLocal(s, "ftps://"), 5000);
  const ResultadoFtp r = f.Conecta();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.erro.find("TLS"), std::string::npos) << r.erro;
  for (const std::string& c : s.Comandos()) {
    EXPECT_NE(c.rfind("USER", 0), 0u) << c;
    EXPECT_NE(c.rfind("PASS", 0), 0u) << c;
  }
}

TEST(ClienteFtp, NomesQueNaoSaoUmCaminhoSimples) {
  ServidorFtpTeste s;
  SessaoFtp f(FtpLocal(s), 10000);
  ASSERT_TRUE(f.Conecta().ok);
  for (const char* caminho : {"", "PETR4.zbl", "/Web/analises/", "/Web/../x.zbl", "/Web//x.zbl"})
    EXPECT_FALSE(f.Envia(caminho, "x").ok) << caminho;
  // A line end in a name stays inside the name: no command of its own.
  const ResultadoFtp r = f.Envia("/Web/analises/A\r\nDELE x.zbl", "x");
  for (const std::string& c : s.Comandos()) EXPECT_NE(c.rfind("DELE", 0), 0u) << c;
  (void)r;
  EXPECT_TRUE(f.Envia("/Web/analises/OK.zbl", "ok").ok);
}

}  // namespace
}  // namespace qv

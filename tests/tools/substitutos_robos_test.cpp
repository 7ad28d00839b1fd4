// The signal robots' outside peers as their stand-ins run: the router taking
// the pending records on the notice, the e-mail sender recording a request
// without its token, the signal stream delivering its script's lines.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/entrega_sessao.h"
#include "common/sha256.h"
#include "platform/armazem_config.h"
#include "platform/mensagens.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

// A stand-in copied into the test's program folder under its own name, so
// the files it writes beside itself are the test's.
class Substituto {
 public:
  Substituto(const teste::PastaTemporaria& p, const std::string& construido, const std::string& nome,
             std::vector<std::string> args) {
    fs::create_directories(p.PastaPrograma());
    exe_ = p.PastaPrograma() + "/" + nome;
    fs::copy_file(QuorvexPastaBuild() + "/tools/" + construido, exe_, fs::copy_options::overwrite_existing);
    args.insert(args.begin(), exe_);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
  }
  ~Substituto() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    Espera();
  }
  int Espera() {
    int estado = 0;
    if (pid_ > 0) waitpid(pid_, &estado, 0);
    pid_ = 0;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  bool Vivo() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  std::string Arquivo(const std::string& ext) const { return teste::LeArquivo(exe_ + ext); }
  const std::string& Exe() const { return exe_; }

 private:
  std::string exe_;
  pid_t pid_ = 0;
};

template <class F>
bool Ate(F f) {
  for (int i = 0; i < 500; ++i) {
    if (f()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

const std::string kAviso = "VX.TemOrdem@.;.;.;.;.;@";

TEST(SubstitutosRobos, RoteadorTomaOsRegistrosPendentesPeloAviso) {
  teste::PastaTemporaria pasta;
  teste::GravaArquivo(pasta.Arquivo("roteiro"), "ok 3:2 +300 4\nok 9\n");
  GravaConfig("VX.TemOrdem", "Ordem", "V5_VX1N16A10G1100",
              "VENDA d1g WINZ26\r\nPreço: 12542500\r\nQtde: 5\r\nAuto: 5V#VX1N16A10G1100-5@15/12/2026Nome: VX1N16A10G1100");
  GravaConfig("VX.TemOrdem", "Ordem", "V6_RUIM", "VENDA d1g WINZ26\r\nPreço: 12,5\r\n");
  GravaConfig("VX.TemOrdem", "Ordem", "V7_VX2N12A0G-",
              "VENDA d1g INDZ26\r\nPreço: 12543000\r\nQtde: 10\r\nAuto: 7V#VX2N12A0G--7@15/12/2026Nome: VX2N12A0G-");
  Substituto rzq(pasta, "roteador/rzq.exe", "rzq.exe", {"--roteiro", pasta.Arquivo("roteiro")});
  ASSERT_TRUE(Ate([] { return JanelaExiste("BorvelRZQ"); }));
  ASSERT_EQ(EnviaCopyData("BorvelRZQ", 3, kAviso), ResultadoEnvio::Enviado);
  // Handled with the notice: taken, acknowledged, the first in part.
  EXPECT_TRUE(ChavesConfig("VX.TemOrdem", "Ordem").empty());
  EXPECT_EQ(LeConfig("EnvioOrdemRbt", "5V#VX1N16A10G1100", "5@15/12/2026"), "OK");
  EXPECT_EQ(LeConfig("RoboGrafico", "5V#VX1N16A10G1100-5@15/12/2026", "OK"), "700001");
  EXPECT_EQ(LeConfig("GetExecStatus", "700001", "Status"), "3");
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "3"), "2");
  EXPECT_EQ(LeConfig("EnvioOrdemRbt", "7V#VX2N12A0G-", "7@15/12/2026"), "OK");
  EXPECT_EQ(LeConfig("GetExecStatus", "700002", "Status"), "9");
  EXPECT_TRUE(Ate([] { return LeConfig("GetExecStatus", "700001", "Status") == "4"; }));
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "4"), "5");
  EXPECT_EQ(LeConfig("GetExec", "700001", "4"), "12542500");
  EXPECT_EQ(rzq.Arquivo(".ordens"),
            "V5_VX1N16A10G1100 700001 VENDA WINZ26 12542500 5 5V#VX1N16A10G1100-5@15/12/2026\n"
            "ruim V6_RUIM Preço\n"
            "V7_VX2N12A0G- 700002 VENDA INDZ26 12543000 10 7V#VX2N12A0G--7@15/12/2026\n");
  // A second notice with nothing pending numbers nothing.
  ASSERT_EQ(EnviaCopyData("BorvelRZQ", 3, kAviso), ResultadoEnvio::Enviado);
  EXPECT_EQ(LeConfig("RoboGrafico", "x", "OK"), "");
  const std::string ordens = rzq.Arquivo(".ordens");
  EXPECT_EQ(std::count(ordens.begin(), ordens.end(), '\n'), 3);
}

TEST(SubstitutosRobos, RoteadorQueFechaCedo) {
  teste::PastaTemporaria pasta;
  teste::GravaArquivo(pasta.Arquivo("roteiro"), "ok +100 fecha\n");
  GravaConfig("VX.TemOrdem", "Ordem", "V0_A",
              "VENDA d WINZ26\r\nPreço: 100\r\nQtde: 1\r\nAuto: 0V#A-0@15/12/2026Nome: A");
  Substituto rzq(pasta, "roteador/rzq.exe", "rzq.exe", {"--roteiro", pasta.Arquivo("roteiro")});
  ASSERT_TRUE(Ate([] { return JanelaExiste("BorvelRZQ"); }));
  ASSERT_EQ(EnviaCopyData("BorvelRZQ", 3, kAviso), ResultadoEnvio::Enviado);
  EXPECT_EQ(rzq.Espera(), 0);
  EXPECT_EQ(LeConfig("GetExecStatus", "700001", "Status"), "0");
  // A script it cannot read: it says where and does not start.
  teste::GravaArquivo(pasta.Arquivo("ruim"), "ok 4:1\n");
  Substituto r2(pasta, "roteador/rzq.exe", "rzq.exe", {"--roteiro", pasta.Arquivo("ruim")});
  EXPECT_EQ(r2.Espera(), 2);
}

TEST(SubstitutosRobos, AvisoGuardaOPedidoSemOToken) {
  teste::PastaTemporaria pasta;
  const std::string texto = "tok-secreto,ana@exemplo.com.br,E,WINZ26,12542500,Erro\xC2\xA0no\xC2\xA0Varelux|Robo:\xC2\xA0VX1|37867,52.txt";
  const std::string registro =
      "token:" + CalculaSHA256("tok-secreto") + ",ana@exemplo.com.br,E,WINZ26,12542500,Erro\xC2\xA0no\xC2\xA0Varelux|Robo:\xC2\xA0VX1|37867,52.txt\n";
  {
    // Under a one-time key: taken and gone from the store.
    const std::string chave = GravaEntrega(texto);
    Substituto z(pasta, "zqaviso/zqaviso.exe", "zqaviso.exe", {chave});
    EXPECT_EQ(z.Espera(), 0);
    EXPECT_EQ(z.Arquivo(".enviados"), registro);
    EXPECT_EQ(TomaEntrega(chave), "");
  }
  const std::string arq = pasta.Arquivo("pedido");
  struct Caso {
    fs::perms modo;
    const char* linha;
    bool apagado;
  };
  for (const Caso& c : std::vector<Caso>{{fs::perms::owner_read | fs::perms::owner_write, nullptr, true},
                                          {fs::perms::owner_all | fs::perms::group_read, "ruim arquivo aberto a outros\n", false}}) {
    fs::remove(pasta.PastaPrograma() + "/zqaviso.exe.enviados");
    teste::GravaArquivo(arq, texto);
    fs::permissions(arq, c.modo);
    Substituto z(pasta, "zqaviso/zqaviso.exe", "zqaviso.exe", {"--arquivo", arq});
    z.Espera();
    EXPECT_EQ(z.Arquivo(".enviados"), c.linha ? c.linha : registro);
    EXPECT_EQ(!fs::exists(arq), c.apagado);
    fs::remove(arq);
  }
  fs::remove(pasta.PastaPrograma() + "/zqaviso.exe.enviados");
  for (const char* ruim : {"tok,ana,E,WIN,1", "tok,ana,X,WIN,1,m", "tok,ana,,WIN,1,m"}) {
    teste::GravaArquivo(arq, ruim);
    fs::permissions(arq, fs::perms::owner_read | fs::perms::owner_write);
    Substituto z(pasta, "zqaviso/zqaviso.exe", "zqaviso.exe", {"--arquivo", arq});
    EXPECT_EQ(z.Espera(), 1) << ruim;
  }
  Substituto z(pasta, "zqaviso/zqaviso.exe", "zqaviso.exe", {"0123456789abcdef0123456789abcdef"});
  z.Espera();
  EXPECT_EQ(z.Arquivo(".enviados"), "ruim campos\nruim campos\nruim campos\nruim chave sem entrega\n");
}

TEST(SubstitutosRobos, SinaisEntregamCadaLinhaComSeuNumero) {
  teste::PastaTemporaria pasta;
  const std::string roteiro = pasta.PastaPrograma() + "/zqsinais.roteiro";
  fs::create_directories(pasta.PastaPrograma());
  teste::GravaArquivo(roteiro, "Z26#T1@V@125437@20261215101500\n");
  Substituto s(pasta, "zqsinais/zqsinais", "zqsinais", {});
  ASSERT_TRUE(Ate([] { return LeConfig("Quorvex", "SinalVX", "Seq") == "1"; }));
  EXPECT_EQ(LeConfig("Quorvex", "SinalVX", "Msg"), "Z26#T1@V@125437@20261215101500");
  // The same message again is a second message; a half-written line waits.
  teste::GravaArquivo(roteiro, "Z26#T1@V@125437@20261215101500\nZ26#T1@V@125437@20261215101500\n\x01lixo");
  ASSERT_TRUE(Ate([] { return LeConfig("Quorvex", "SinalVX", "Seq") == "2"; }));
  teste::GravaArquivo(roteiro, "Z26#T1@V@125437@20261215101500\nZ26#T1@V@125437@20261215101500\n\x01lixo\n!fecha\n");
  EXPECT_EQ(s.Espera(), 0);
  EXPECT_EQ(LeConfig("Quorvex", "SinalVX", "Seq"), "3");
  EXPECT_EQ(LeConfig("Quorvex", "SinalVX", "Msg"), "\x01lixo");
}

}  // namespace
}  // namespace qv

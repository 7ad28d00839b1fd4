// The system and usage report: its parameters in their order, the agent
// and log parts that come and go, the folder's backslashes and accents, the
// memory's grouping, the processor text and the accepted logins of the
// last 31 days' order logs.
#include "app/relatorio_sistema.h"

#include "common/base64.h"
#include "common/embaralha.h"
#include "common/versao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qv {
namespace {

std::string VersaoEmbaralhada() {
  const VersaoPrograma v = Versao();
  return Embaralha(std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao));
}

TEST(RelatorioSistema, ParametrosNaOrdem) {
  teste::PastaTemporaria pasta;
  DadosSistema d;
  d.memoriaBytes = uint64_t{17179869184};
  d.sistema = "Debian GNU/Linux - Linux _ 6.1.0";
  d.processador = "Intel Pentium - x4";
  d.dataPrograma = "28/06/2024 10:00:00";
  d.acessoPrograma = "28/06/2024 11:00:00";
  d.tamanhoPrograma = "1234";
  d.pasta = "C:\\Programas\\Análise";
  d.host = "maquina";
  d.ip = "10.0.0.2";
  const std::string meio = "&Version=" + VersaoEmbaralhada() +
                           "&DataZQ=28/06/2024 10:00:00&DataUltAcZQ=28/06/2024 11:00:00&TamanhoZQ=1234";
  // Written here with single backslashes; the report doubles every one.
  const std::string fim = "&Path=C:\\Programas\\Analise&Host=" + Embaralha("maquina") + "&IP=" + Embaralha("10.0.0.2");
  struct Caso {
    bool atualiza, agente, comMemoria;
    std::optional<int> logins;
    std::string esperado;
  };
  const std::string mem = "&Mem=16.384 MB&Win=Debian GNU/Linux - Linux _ 6.1.0&Proc=Intel Pentium - x4";
  for (const Caso& c : {
           Caso{false, true, true, {}, "&AcaoD=Login&Acao=" + Embaralha("Login") + mem + meio + fim + "&"},
           Caso{true, false, true, 5,
                "&AcaoD=Atualiza&Acao=" + Embaralha("Atualiza") + mem + meio + "&V=Sem Agt" + fim + "&LA=5&"},
           Caso{false, false, false, 0, "&AcaoD=Login&Acao=" + Embaralha("Login") + meio + "&V=Sem Agt" + fim + "&LA=0&"},
       }) {
    DadosSistema x = d;
    x.agente = c.agente;
    if (!c.comMemoria) x.memoriaBytes.reset();
    x.loginsAceitos = c.logins;
    std::string dobrado;
    for (char ch : c.esperado) dobrado += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    EXPECT_EQ(TextoRelatorioSistema(x, c.atualiza), dobrado);
  }
}

TEST(RelatorioSistema, PartesDoTexto) {
  EXPECT_EQ(MegabytesAgrupados(uint64_t{17179869184}), "16.384 MB");
  EXPECT_EQ(MegabytesAgrupados(uint64_t{512} << 20), "512 MB");
  EXPECT_EQ(MegabytesAgrupados((uint64_t{1536} << 20) + (uint64_t{1} << 19)), "1.536 MB");  // half rounds to even
  EXPECT_EQ(TextoSistema("Ubuntu", "5.15.0-91-generic"), "Ubuntu - Linux _ 5.15.0-91-generic");
  struct Caso {
    const char* maquina;
    int n;
    const char* texto;
  };
  for (const Caso& c : {Caso{"x86_64", 2, "Intel Pentium - x2"}, Caso{"i386", 1, "Intel 386 - x1"},
                        Caso{"i486", 1, "Intel 486 - x1"}, Caso{"aarch64", 4, "Desconhecido - x4"}})
    EXPECT_EQ(TextoProcessador(c.maquina, c.n), c.texto);
  EXPECT_EQ(ContaLoginsAceitos("Login Aceito\nLogin Aceito x Login Aceito"), 3);
  EXPECT_EQ(ContaLoginsAceitos("login aceito"), 0);
}

TEST(RelatorioSistema, LoginsDosUltimos31Dias) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio{DataHora{2024, 3, 31, 12, 0, 0, 0}};
  namespace fs = std::filesystem;
  EXPECT_FALSE(ColetaDadosSistema(relogio).loginsAceitos) << "no order log: no count";
  fs::create_directories(CaminhoPrograma("Ordens"));
  const auto grava = [](const char* nome, const std::string& texto) {
    std::ofstream(CaminhoPrograma(std::string("Ordens/") + nome)) << texto;
  };
  grava("20230101.log", "");
  EXPECT_EQ(ColetaDadosSistema(relogio).loginsAceitos, 0) << "logs, none of the last 31 days";
  grava("20240331.log", "Login Aceito\nLogin Aceito\nLogin Aceito\n");
  grava("20240301.log", "Login Aceito Login Aceito");  // 30 days back
  grava("20240229.log", "Login Aceito");               // 31 days back
  EXPECT_EQ(ColetaDadosSistema(relogio).loginsAceitos, 5);
  const DadosSistema d = ColetaDadosSistema(relogio);
  ASSERT_TRUE(d.memoriaBytes);
  EXPECT_GT(*d.memoriaBytes, 0u);
  EXPECT_NE(d.sistema.find(" - Linux _ "), std::string::npos);
  EXPECT_FALSE(d.host.empty());
  // The encoded report: Base64 with a CR LF after every 64 characters.
  const std::string b64 = MontaRelatorioSistema(relogio, false);
  EXPECT_EQ(b64.substr(64, 2), "\r\n");
  EXPECT_TRUE(DecodificaBase64(b64).starts_with("&AcaoD=Login&Acao="));
}

}  // namespace
}  // namespace qv

#include "app/consulta_janela.h"
#include "app/cmd_argv_main.h"
#include "app/texto_sessao.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::PastaTemporaria;

// Keeps the process's session as it was, whatever a test sets.
class TextoSessaoTeste : public ::testing::Test {
 protected:
  void TearDown() override {
    SessaoAtual() = copia_;
  }

 private:
  Sessao copia_ = SessaoAtual();
};

// Values that would break a text written as it stands: a separator inside,
// another key inside or at the end, blanks, percent signs that look encoded.
const std::string kHostis[] = {
    "a=;=b",
    " Log_CPF=000.000.000-00",
    "x=;= TokenSessao=roubado=;=",
    "termina em Log_CPF",
    "%3D%20%25 =%",
    "=",
    "",
    "linha\r\noutra\tção £ ¦",
};

Sessao SessaoHostil(size_t desloca) {
  Sessao s;
  auto v = [&](size_t i) { return kHostis[(i + desloca) % std::size(kHostis)]; };
  size_t i = 0;
  for (std::string* campo :
       {&s.TempI, &s.ERRORUE, &s.ERRORNC, &s.Log_Codigo, &s.Log_Google, &s.Log_Quindaro, &s.Log_CPF,
        &s.Log_Endereco, &s.Log_CEP, &s.Log_Cidade, &s.Log_Telefone, &s.Log_Email, &s.Log_Data,
        &s.Log_UltAc, &s.Log_Acessos, &s.Log_TDat, &s.Log_Rota, &s.Log_RotaHTTP, &s.Log_IP,
        &s.Log_HVerao, &s.Fone, &s.TAgt, &s.TZQBook, &s.TEstPers, &s.TSolvane, &s.tDDE, &s.tRZQ,
        &s.tZQfeeder, &s.TZQ, &s.InternetRuim, &s.VersaoServidor, &s.Selic, &s.DolarServidor,
        &s.ModoTeste, &s.SiteQM, &s.SiteQM2, &s.PlanilhaDDE, &s.NomeUsuario, &s.StatsErro, &s.CAtivos,
        &s.ProxyName, &s.ProxyPort, &s.Proxy, &s.EstadoDados, &s.Data_Tag, &s.SiteServico, &s.AutoAc,
        &s.Satad_Arq, &s.Cotad_Arq, &s.SQL_Arq, &s.RankTag, &s.RankTag2, &s.TokenSessao, &s.HashLogin,
        &s.HostServidor, &s.PortaServidor, &s.RotaServidor, &s.ExtraServidor, &s.Log_Analises, &s.Log_AnaliseGraf})
    *campo = v(i++);
  s.SoMLP = s.NewCot = s.AvisouSemConexao = s.UmOito = s.Vincula = s.UsaProc = true;
  s.URLCot[0] = s.Descon[0] = true;
  s.ModoInternet[0] = -4;
  s.LastAplic = -1234.5;
  s.MsgServidor = "aviso do servidor";
  return s;
}

TEST_F(TextoSessaoTeste, ValoresHostisVoltamIntactosESemSombrearOutraChave) {
  for (size_t desloca = 0; desloca < std::size(kHostis); ++desloca) {
    const Sessao origem = SessaoHostil(desloca);
    const std::string texto = MontaTextoSessao(origem);
    Sessao destino;
    AplicaTextoSessao(texto, destino);
    EXPECT_EQ(destino.Log_CPF, origem.Log_CPF);
    EXPECT_EQ(destino.TokenSessao, origem.TokenSessao);
    EXPECT_EQ(destino.SQL_Arq, origem.SQL_Arq);
    EXPECT_EQ(destino.TempI, origem.TempI);
    EXPECT_EQ(destino.Log_Analises, origem.Log_Analises);
    EXPECT_EQ(destino.Log_AnaliseGraf, origem.Log_AnaliseGraf);
    EXPECT_EQ(destino.ModoInternet[0], -4);
    EXPECT_DOUBLE_EQ(destino.LastAplic, -1234.5);
    EXPECT_TRUE(destino.SoMLP && destino.UsaProc && destino.URLCot[0] && destino.Descon[0]);
    // The notice is not handed over; everything else is, so the text of the
    // copy (notice aside) is the text of the original.
    EXPECT_EQ(destino.MsgServidor, "");
    Sessao semAviso = origem;
    semAviso.MsgServidor.clear();
    EXPECT_EQ(MontaTextoSessao(destino), MontaTextoSessao(semAviso)) << "deslocamento " << desloca;
  }
}

TEST_F(TextoSessaoTeste, FormaDoTexto) {
  Sessao s;
  s.ModoTeste = "Teste";
  s.SQL_Arq = "UPDATE t SET a=1£DELETE FROM x";
  const std::string texto = MontaTextoSessao(s);
  EXPECT_EQ(texto.rfind(" TempI=", 0), 0u);
  EXPECT_EQ(texto.substr(texto.size() - 3), "=;=");
  EXPECT_NE(texto.find(" ERRORUE==;= ERRORNC==;= Log_Codigo==;="), std::string::npos);
  EXPECT_NE(texto.find(" SoMLP=False=;="), std::string::npos);
  EXPECT_NE(texto.find(" Grafic=Teste=;= Internet=0=;="), std::string::npos);
  EXPECT_NE(texto.find(" Pau=0=;= NPau=False=;="), std::string::npos);
  EXPECT_NE(texto.find(" LastAplic=0=;="), std::string::npos);
  EXPECT_EQ(LeItemJN(texto, "Grafic="), "Teste");
  EXPECT_EQ(LeItemJN(texto, "SQL_Arq="), s.SQL_Arq);
  EXPECT_EQ(LeItemJN(texto, " SQL_Arq="), s.SQL_Arq);
  EXPECT_EQ(LeItemJN(texto, "SQL_Arq"), s.SQL_Arq);
  EXPECT_EQ(LeItemJN(texto, "Inexistente="), "");
  EXPECT_EQ(LeItemJN(texto, "Proxy="), "");  // not ProxyName's or ProxyPort's value
}

TEST_F(TextoSessaoTeste, LeitorSoAceitaChaveNoInicioDeItem) {
  // A text from elsewhere, with a key hidden inside an earlier value.
  const std::string texto = " TempI=x Log_CPF=falso=;= Log_CPF=certo=;=";
  EXPECT_EQ(LeItemJN(texto, "Log_CPF="), "certo");
  EXPECT_EQ(LeItemJN(" A=1=;= B=sem fim", "B="), "sem fim");
}

TEST_F(TextoSessaoTeste, GravaMontaJNEntregaASessaoUmaVezAoNovoProcesso) {
  PastaTemporaria pasta;
  SessaoAtual() = SessaoHostil(1);
  SessaoAtual().TokenSessao = "token-secreto";
  const std::string esperado = [] {
    Sessao s = SessaoAtual();
    s.MsgServidor.clear();
    return MontaTextoSessao(s);
  }();

  const std::string chave = GravaMontaJN(RetanguloTwips{0, 0, 6000, 9000}, 3);
  ASSERT_FALSE(chave.empty());
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "3"), "0_0_6000_9000");
  EXPECT_EQ(LeRetanguloJanela(3), (RetanguloTwips{0, 0, 6000, 9000}));
  const std::string argumento = ArgumentoJanela(3, chave);
  EXPECT_EQ(argumento.find("token-secreto"), std::string::npos);

  SessaoAtual() = Sessao{};
  ArgumentosJanela a = CmdArgv_Main({"borvel_3", argumento});
  EXPECT_EQ(a.NumJanela, 3);
  EXPECT_EQ(a.ArgJanela, chave);
  EXPECT_EQ(SessaoAtual().TokenSessao, "token-secreto");
  EXPECT_EQ(MontaTextoSessao(SessaoAtual()), esperado);

  // Taken once: the key leads to nothing any more.
  SessaoAtual() = Sessao{};
  a = CmdArgv_Main({"borvel_3", argumento});
  EXPECT_EQ(a.NumJanela, 3);
  EXPECT_TRUE(a.textoSessao.empty());
  EXPECT_EQ(SessaoAtual().TokenSessao, "");
}

TEST_F(TextoSessaoTeste, RetanguloDaJanelaQueAbre) {
  PastaTemporaria pasta;
  // No rectangle given (no chart window to open over): nothing written.
  EXPECT_FALSE(GravaMontaJN(std::nullopt, 4).empty());
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "4"), "");

  GravaMontaJN(RetanguloTwips{120, 240, 7000, 11000}, 4);
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "4"), "120_240_7000_11000");

  // n = 0: the text only.
  EXPECT_FALSE(GravaMontaJN(RetanguloTwips{1, 2, 3, 4}, 0).empty());
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "0"), "");

  for (const char* ruim : {"", "1_2_3", "1_2_3_4_5", "a_b_c_d", "1__3_4"}) {
    GravaConfig("Quorvex", "JN_Janela", "9", ruim);
    EXPECT_FALSE(LeRetanguloJanela(9)) << ruim;
  }
}

TEST_F(TextoSessaoTeste, LinhaDeComandoSemSessaoNaoDaNada) {
  PastaTemporaria pasta;
  SessaoAtual() = Sessao{};
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"borvel"},
           {"borvel", " "},
           {"borvel", ""},
           // The old form with the session on the command line is not read.
           {"borvel_3", "tok,hash,host,80,rota,extra,3,1234567"},
           {"borvel_3", "0,abc"},
           {"borvel_3", "100,abc"},
           {"borvel_3", "3,"},
       }) {
    ArgumentosJanela a = CmdArgv_Main(args);
    EXPECT_EQ(a.NumJanela, 0) << (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(a.ArgJanela, "");
    EXPECT_EQ(SessaoAtual().TokenSessao, "");
  }
}

}  // namespace
}  // namespace qv

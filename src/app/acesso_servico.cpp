/*
 * Prepares the request that asks the service for access. PreparaAcesso takes the server's date,
 * derives a release stamp from it or from the local database, and measures the stamp's age. An
 * outdated stamp leads to SubstituiBancoDesatualizado, which may end the program; otherwise the
 * user's code is settled and the address built. The date tag and the code are kept in the shared
 * session, so they outlast the call.
 */
#include "app/acesso_servico.h"

#include "app/carga_login.h"
#include "app/relatorio_sistema.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <cstdlib>

namespace qv {

IdadeLiberacao IdadeDaLiberacao(std::string_view carimbo, long long hoje) {
  // The digits are checked first because atoi would turn other text into a number without
  // complaint.
  if (carimbo.size() < 8 || !SoDigitos(carimbo.substr(0, 8))) return IdadeLiberacao::SemData;
  const int ano = std::atoi(std::string(carimbo.substr(0, 4)).c_str());
  const int mes = std::atoi(std::string(carimbo.substr(4, 2)).c_str());
  const int dia = std::atoi(std::string(carimbo.substr(6, 2)).c_str());
  if (ano < 1900 || mes < 1 || mes > 12 || dia < 1) return IdadeLiberacao::SemData;
  const long long d = DiasDesdeEpoca(ano, mes, dia);
  int a2 = 0, m2 = 0, d2 = 0;
  DataDosDias(d, a2, m2, d2);
  // A day the month does not have comes back from the round trip as another date.
  if (a2 != ano || m2 != mes || d2 != dia) return IdadeLiberacao::SemData;  // 31/02 and the like
  // Exactly 120 days still passes: a stamp of 20060101 is current on 1 May 2006 and outdated from
  // 2 May. A stamp in the future also counts as current.
  return d + 120 < hoje ? IdadeLiberacao::Vencido : IdadeLiberacao::EmDia;
}

std::string CarimboLiberacao(bool agente, const std::string& dataTag, const std::string& liberacao,
                             const std::string& arquivoZ) {
  std::string carimbo;
  if (agente) {
    // Tag "2006051200" becomes "2006051210". atoll yields 0 for text without a number, so the
    // stamp is then "10", too short to read as a date.
    carimbo = std::to_string(std::atoll(dataTag.c_str()) + 10);
  } else if (!liberacao.empty()) {
    carimbo = liberacao;
  } else if (!arquivoZ.empty()) {
    // "z20060512.zip" becomes "2006051200", the same ten-digit form as the date tag.
    carimbo = Substitui(Substitui(arquivoZ, ".zip", ""), "z", "") + "00";
  } else {
    carimbo = dataTag;
  }
  return carimbo.empty() ? dataTag : carimbo;
}

std::string UrlAcesso(const std::string& site, const std::string& carimbo, const std::string& cpf,
                      const std::string& relatorio) {
  // Line breaks are removed from the finished address, so one inside the report cannot split it.
  return Substitui(site + "/cotacoes/acc17.asp?Cotad=" + carimbo + "&T=Acesso&C=" + EscapaConsulta(cpf) +
                       "&Cr=" + relatorio,
                   "\r\n", "");
}

// True means the program is closing and the caller must stop; false means the old database stays
// in use and the login goes on.
bool AcessoDoServico::SubstituiBancoDesatualizado() {
  ProgramaDoBanco& banco = registro_.Servico<ProgramaDoBanco>();
  const FimSubstituicaoBanco fim = SubstituiBancoVencido(banco);
  if (fim == FimSubstituicaoBanco::Substituido) {
    // The new database takes effect at the next start, with a new login.
    dialogos_.Mensagem("Por favor, faça login novamente.", "Erro em Arquivo Local", BotoesMsg::Ok, IconeMsg::Critico);
    // The new instance is launched before this one is told to end.
    ExecutaShell(CaminhoPrograma("fzqn.exe"), "Open", "0", 1);
    banco.EncerraPrograma();
    return true;
  }
  // Off-line the old database simply stays; anything else the user is told.
  if (fim == FimSubstituicaoBanco::SemDownload) return false;
  // The last text covers every outcome not named here or handled earlier.
  const char* motivo = fim == FimSubstituicaoBanco::NaoConfere
                           ? "o arquivo obtido do servidor não confere com a assinatura publicada"
                       : fim == FimSubstituicaoBanco::EmUso ? "ele está em uso por outra janela do programa"
                                                            : "o arquivo obtido do servidor não é um banco de dados válido";
  dialogos_.Mensagem(std::string("O banco de dados de cotações (borvel.mdb) tem mais de 120 dias e não foi substituído: ") +
                         motivo + ".\r\n\r\nO banco atual foi mantido.",
                     "Banco de dados de cotações", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return false;
}

PedidoAcesso AcessoDoServico::PreparaAcesso() {
  Sessao& s = SessaoAtual();
  PedidoAcesso p;
  const std::string hora = BuscaURL({registro_.Servico<ProgramaDaBusca>(), relogio_}, s.SiteServico + "/cotacoes/hora2.asp");
  // The tag is the reply's first eight characters plus "00"; an empty reply leaves just "00",
  // which IdadeDaLiberacao treats as having no date.
  s.Data_Tag = hora.substr(0, 8) + "00";
  std::string liberacao, arquivoZ;
  const bool agente = LeConfig(kAplicacao, kSecaoPref, "Agente") == "OK";
  // In agent mode the database is not opened here, because the stamp comes from the date tag
  // alone.
  if (!agente) {
    ConDB(registro_.Servico<ProgramaDoBanco>(), "");
    liberacao = ConexaoDB()
                    .ConsultaValor("SELECT Libera FROM tblEX WHERE Libera IS NOT NULL AND Libera<>'' "
                                   "ORDER BY Libera DESC LIMIT 1")
                    .Texto();
    // The newest daily file stands in only when no release value is recorded.
    if (liberacao.empty())
      arquivoZ = ConexaoDB()
                     .ConsultaValor("SELECT Data FROM tblDatas WHERE substr(Data,1,1)='z' ORDER BY Data DESC LIMIT 1")
                     .Texto();
  }
  p.carimbo = CarimboLiberacao(agente, s.Data_Tag, liberacao, arquivoZ);
  // A stamp without a date never replaces the database.
  const DataHora agora = relogio_.Agora();
  // The replacement runs only for an outdated stamp, since && stops at the first false. When it
  // succeeds, an empty request is returned.
  if (IdadeDaLiberacao(p.carimbo, DiasDesdeEpoca(agora.ano, agora.mes, agora.dia)) == IdadeLiberacao::Vencido &&
      SubstituiBancoDesatualizado())
    return {};
  double numero = 0;
  // A code that already reads as a number is not asked for. Cancelling counts as an empty entry.
  for (int vez = 0; vez < 2 && !LidoComoNumero(s.Log_CPF, &numero); ++vez) {
    const auto cpf = dialogos_.Entrada("Por favor, digite o seu CPF abaixo:", "Confirmação de segurança");
    s.Log_CPF = LimpaCpfDigitado(cpf.value_or(""));
    // An entry without "http" ends the asking, even if it is not a number. A first entry with it
    // is cleared and the user is asked once more.
    if (MinusculasAscii(s.Log_CPF).find("http") == std::string::npos) break;
    if (vez == 0) s.Log_CPF.clear();
  }
  p.relatorio = MontaRelatorioSistema(relogio_, false);
  p.url = UrlAcesso(s.SiteServico, p.carimbo, s.Log_CPF, p.relatorio);
  return p;
}

}  // namespace qv

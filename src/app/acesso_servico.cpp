#include "app/acesso_servico.h"

#include "app/carga_login.h"
#include "app/relatorio_sistema.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <cstdlib>

namespace qv {

IdadeLiberacao IdadeDaLiberacao(std::string_view carimbo, long long hoje) {
  if (carimbo.size() < 8 || !SoDigitos(carimbo.substr(0, 8))) return IdadeLiberacao::SemData;
  const int ano = std::atoi(std::string(carimbo.substr(0, 4)).c_str());
  const int mes = std::atoi(std::string(carimbo.substr(4, 2)).c_str());
  const int dia = std::atoi(std::string(carimbo.substr(6, 2)).c_str());
  if (ano < 1900 || mes < 1 || mes > 12 || dia < 1) return IdadeLiberacao::SemData;
  const long long d = DiasDesdeEpoca(ano, mes, dia);
  int a2 = 0, m2 = 0, d2 = 0;
  DataDosDias(d, a2, m2, d2);
  if (a2 != ano || m2 != mes || d2 != dia) return IdadeLiberacao::SemData;  // 31/02 and the like
  return d + 120 < hoje ? IdadeLiberacao::Vencido : IdadeLiberacao::EmDia;
}

std::string CarimboLiberacao(bool agente, const std::string& dataTag, const std::string& liberacao,
                             const std::string& arquivoZ) {
  std::string carimbo;
  if (agente) {
    carimbo = std::to_string(std::atoll(dataTag.c_str()) + 10);
  } else if (!liberacao.empty()) {
    carimbo = liberacao;
  } else if (!arquivoZ.empty()) {
    carimbo = Substitui(Substitui(arquivoZ, ".zip", ""), "z", "") + "00";
  } else {
    carimbo = dataTag;
  }
  return carimbo.empty() ? dataTag : carimbo;
}

std::string UrlAcesso(const std::string& site, const std::string& carimbo, const std::string& cpf,
                      const std::string& relatorio) {
  return Substitui(site + "/cotacoes/acc17.asp?Cotad=" + carimbo + "&T=Acesso&C=" + EscapaConsulta(cpf) +
                       "&Cr=" + relatorio,
                   "\r\n", "");
}

PedidoAcesso AcessoDoServico::PreparaAcesso() {
  Sessao& s = SessaoAtual();
  PedidoAcesso p;
  const std::string hora = BuscaURL({registro_.Servico<ProgramaDaBusca>(), relogio_}, s.SiteServico + "/cotacoes/hora2.asp");
  s.Data_Tag = hora.substr(0, 8) + "00";
  std::string liberacao, arquivoZ;
  const bool agente = LeConfig(kAplicacao, "Pref", "Agente") == "OK";
  if (!agente) {
    ConDB(registro_.Servico<ProgramaDoBanco>(), "");
    liberacao = ConexaoDB()
                    .ConsultaValor("SELECT Libera FROM tblEX WHERE Libera IS NOT NULL AND Libera<>'' "
                                   "ORDER BY Libera DESC LIMIT 1")
                    .Texto();
    if (liberacao.empty())
      arquivoZ = ConexaoDB()
                     .ConsultaValor("SELECT Data FROM tblDatas WHERE substr(Data,1,1)='z' ORDER BY Data DESC LIMIT 1")
                     .Texto();
  }
  p.carimbo = CarimboLiberacao(agente, s.Data_Tag, liberacao, arquivoZ);
  // A stale stamp (IdadeDaLiberacao) would replace the main database; until
  // that replacement can check what it downloads, the old database stays
  // and the access goes on. A stamp without a date never replaces it.
  double numero = 0;
  for (int vez = 0; vez < 2 && !LidoComoNumero(s.Log_CPF, &numero); ++vez) {
    const auto cpf = dialogos_.Entrada("Por favor, digite o seu CPF abaixo:", "Confirmação de segurança");
    s.Log_CPF = LimpaCpfDigitado(cpf.value_or(""));
    if (MinusculasAscii(s.Log_CPF).find("http") == std::string::npos) break;
    if (vez == 0) s.Log_CPF.clear();
  }
  p.relatorio = MontaRelatorioSistema(relogio_, false);
  p.url = UrlAcesso(s.SiteServico, p.carimbo, s.Log_CPF, p.relatorio);
  return p;
}

}  // namespace qv

/*
 * Builds the texts the agent sends about itself and the address that carries them.
 * RegistroErroAgente and RegistroUsoAgente each make a record, and UrlStatusAgente tells the two
 * apart by how the record begins. MontaInfoAgente encodes the report that TextoInfoAgente puts
 * together, which goes out only with a usage record.
 */
#include "agent/relatorios_agente.h"

#include <cstdio>

#include "common/base64.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "common/versao.h"
#include "agent/codifica_agente.h"

namespace qv {
namespace {

// The search resumes after the inserted text, so a replacement that contains `de` (one backslash
// by two) does not loop. `de` must not be empty.
std::string Substitui(std::string t, const std::string& de, const std::string& para) {
  for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
  return t;
}

}  // namespace

std::string RegistroErroAgente(const ErroAgente& e) {
  // "A1 " has to go before blanks become "_", or it would no longer match: "A1 Não abre" ends as
  // "Nao_abre".
  std::string d = TiraAcentos(Substitui(e.descricao, "A1 ", ""));
  d = Substitui(Substitui(d, " ", "_"), "'", "");
  // Each value travels in the status page's query as it stands here.
  return "ErroAgt&F=" + CodificaValorAgente(e.local) + "&I=" + std::to_string(e.indice) + "&E=" + CodificaValorAgente(e.numero) +
         "&D=" + CodificaValorAgente(d) + "&X=" + VersaoTexto() + "&H=" + CodificaValorAgente(e.nomeUsuario);
}

std::string RegistroUsoAgente(int segundos, const std::string& marcaHistorico, int itens) {
  char t[32];
  // 3725 seconds give "01:02:05". Hours wrap at 100, which keeps the field at two digits.
  std::snprintf(t, sizeof t, "%02d:%02d:%02d", segundos / 3600 % 100, segundos / 60 % 60, segundos % 60);
  return "AtualizaAgt&T=" + std::string(t) + "-" + marcaHistorico + std::to_string(itens);
}

std::string TextoInfoAgente(const DadosSistema& d, bool atualiza, BancoDados* banco) {
  const std::string acao = atualiza ? "AtualizaAgt" : "LoginAgt";
  std::string t = "&AcaoD=" + acao + "&Acao=" + Embaralha(acao);
  t += "&Mem=" + (d.memoriaBytes ? MegabytesAgrupados(*d.memoriaBytes) : std::string()) + "&Win=" + d.sistema +
       "&Proc=" + d.processador;
  t += "&V=Agt-" + std::to_string(Versao().revisao);
  t += "&DataZQ=" + d.dataPrograma + "&DataUltAcZQ=" + d.acessoPrograma + "&TamanhoZQ=" + d.tamanhoPrograma;
  t += "&Path=" + d.pasta + "&Host=" + Embaralha(d.host) + "&IP=" + Embaralha(d.ip);
  if (banco && banco->Aberto()) {
    // Dates are yyyymmdd text, so the greatest text is the latest day. With no matching row Max
    // yields null and the field is left out.
    const Valor data = banco->ConsultaValor(
        "SELECT Max(Data) FROM tblCot WHERE Papel = 'IBOV' AND length(Data) = 8 AND substr(Data, 1, 1) = '2'");
    if (!data.EhNulo()) t += "&DataCot=" + AMDParaData(data.Texto());
    const Resultado sonda = banco->Consulta("SELECT 1 FROM tblCot WHERE Papel = 'TSPP4' AND Data = '20050103'");
    // "Nope" needs a query that ran and found no row; a query that fails reports OK.
    t += !sonda.ok || !sonda.Vazio() ? "&Full=OK" : "&Full=Nope";
    const Valor libera = banco->ConsultaValor("SELECT Max(Libera) FROM tblDatas WHERE Libera IS NOT NULL");
    if (!libera.EhNulo()) t += "&DataLibera=" + libera.Texto();
  }
  t += "&";
  // Doubling comes last so that it covers each field, such as the folder in Path.
  return Substitui(t, "\\", "\\\\");
}

std::string MontaInfoAgente(const DadosSistema& d, bool atualiza, BancoDados* banco) {
  return CodificaBase64(TextoInfoAgente(d, atualiza, banco));
}

std::string UrlStatusAgente(const std::string& site, const std::string& registro, const std::string& cpf,
                            const std::string& info) {
  // The records are built of our own keys and values that need no escape;
  // the update record's ":" travels as "¢".
  if (registro.rfind("Atualiza", 0) == 0) {
    // Over plain http the C key is still sent, but with no value.
    const bool protegido = site.rfind("https://", 0) == 0;
    // Base64 text can hold "+", "/" and "=", which have meanings of their own in a query, so the
    // report is encoded once more.
    return site + "/cotacoes/statx.asp?S=" + Substitui(registro, ":", CodificaValorAgente("¢")) +
           "&C=" + (protegido ? CodificaValorAgente(cpf) : std::string()) + "&V=" + CodificaValorAgente(info);
  }
  return site + "/cotacoes/statx.asp?V=" + registro;
}

}  // namespace qv

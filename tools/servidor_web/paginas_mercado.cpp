#include "servidor_web/paginas_mercado.h"

#include "servidor_web/consulta_web.h"

#include <cctype>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace qv::teste {
namespace {

std::string Valor(const std::string& consulta, const std::string& chave) {
  return CampoDaConsulta(consulta, chave).value_or("");
}

std::string Decodifica(const std::string& v) { return DecodificaConsulta(v); }

struct Analises {
  std::mutex m;
  std::map<std::string, std::string> porSimbolo;  // the reply of each symbol
};

}  // namespace

void PaginasMercado::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/cotacoes/f9.asp", [](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    const std::string d = Valor(r.consulta, "D");
    std::tm tm{};
    if (d.size() == 8) {
      tm.tm_year = std::stoi(d.substr(0, 4)) - 1900;
      tm.tm_mon = std::stoi(d.substr(4, 2)) - 1;
      tm.tm_mday = std::stoi(d.substr(6, 2));
      tm.tm_hour = 12;
      std::mktime(&tm);
    }
    if (tm.tm_wday == 0 || tm.tm_wday == 6) {
      tm.tm_mday -= tm.tm_wday == 0 ? 2 : 1;
      std::mktime(&tm);
      char sexta[16];
      std::strftime(sexta, sizeof sexta, "%Y%m%d", &tm);
      resposta.corpo = sexta;
      return resposta;
    }
    resposta.corpo =
        "PETR4_PETROBRAS PN_3510_3598_3490_3575_48432_53451200_190123456700_185#"
        "VALE3_VALE ON_6120_6150_5980_6010_38211_23451200_141234567800_-150#"
        "ITUB4_ITAUUNIBANCO PN_3300_3300_3300_3300_21000_15000000_49500000000_0#"
        "BBDC4_BRADESCO PN_1510_1560_1500_1550_25010_31000000_47740000000_257#"
        "ABEV3_AMBEV S/A ON_1250_1262_1231_1240_18432_20451200_25323456700_-40#";
    return resposta;
  });
  servidor.RespondeCom("/cr/rank3.asp", [](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    resposta.corpo = "<html><body><h4>Ranking de Corretoras - " + Valor(r.consulta, "Papel") +
                     "</h4><table><tr><td>Alfa</td><td>1.200.000</td></tr><tr><td>Beta</td><td>800.000</td></tr>"
                     "</table></body></html>";
    return resposta;
  });
  servidor.RespondeCom("/now.asp", [](const RequisicaoRecebida&) {
    RespostaRoteiro resposta;
    resposta.corpo = "<html><body bgColor=#000000 Text=#FFFFFF><p>Aguarde...</p></body></html>";
    return resposta;
  });
  servidor.RespondeCom("/book/book.asp", [](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    resposta.corpo = "<html><body bgColor=#000000 Text=#FFFFFF><h4>Atualizado a cada 30 seg - " + Valor(r.consulta, "Papel") +
                     "</h4><table><tr><td><font color=lightgreen>1.000</font></td><td>35,10</td>"
                     "<td><font color=orange>35,12</font></td><td>2.500</td></tr></table></body></html>";
    return resposta;
  });
  auto analises = std::make_shared<Analises>();
  analises->porSimbolo["IBOV"] = "20/12/2026 18:30:00@Analise publicada@Suporte em 118.000|@|Resist\xEAncia em 126.500";
  servidor.RespondeCom("/analises/download.asp", [analises](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    std::lock_guard<std::mutex> l(analises->m);
    const auto it = analises->porSimbolo.find(Decodifica(Valor(r.consulta, "P")));
    if (it != analises->porSimbolo.end()) resposta.corpo = it->second;
    return resposta;
  });
  servidor.RespondeCom("/analises/upload.asp", [analises](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    const std::time_t agora = std::time(nullptr);
    char hora[32];
    std::strftime(hora, sizeof hora, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
    std::lock_guard<std::mutex> l(analises->m);
    analises->porSimbolo[Decodifica(Valor(r.consulta, "P"))] =
        std::string(hora) + "@Analise publicada@" + Decodifica(Valor(r.consulta, "A"));
    resposta.corpo = "OK";
    return resposta;
  });
  servidor.RespondeCom("/cadtickfatorlote/", [](const RequisicaoRecebida& r) {
    const std::string simbolo = Decodifica(Valor(r.consulta, "P"));
    const std::string raiz = simbolo.substr(0, 3);
    RespostaRoteiro resposta;
    if (raiz == "WIN" || raiz == "IND")
      resposta.corpo = simbolo + "#500000#" + (raiz == "WIN" ? "20000" : "100000") + "#1";
    else if (raiz == "WDO" || raiz == "DOL")
      resposta.corpo = simbolo + "#50000#" + (raiz == "WDO" ? "1000000" : "5000000") + "#1";
    else
      resposta.corpo = simbolo + "#1000#100000#100";
    return resposta;
  });
  servidor.RespondeCom("/cotacoes/noticias2.asp", [](const RequisicaoRecebida&) {
    RespostaRoteiro resposta;
    resposta.corpo = "<html><body><h3>Not\xED" "cia do servi\xE7o</h3><p>Os juros futuros subiram hoje.</p>"
                     "<script>document.title='x'</script></body></html>";
    return resposta;
  });
}

}  // namespace qv::teste

#include "servidor_web/paginas_opcoes.h"

namespace qv::teste {

namespace {

struct Opcao {
  const char* codigo;
  const char* venc;
  const char* exerc;  // hundredths; "0": the series number says it
  const char* ativo;
  const char* preco;
};
// PETRC30 has no strike on the server: the look-up takes it from "30".
constexpr Opcao kOpcoes[] = {
    {"PETRC30", "20270118", "0", "PETR4|PETR C30 CALL@PETROBRAS PN", "3,10"},
    {"VALEO62", "20270315", "6200", "VALE3|VALE O62 PUT@VALE ON", "4,05"},
};
constexpr struct {
  const char* codigo;
  const char* preco;
} kAtivos[] = {{"PETR4", "32,45"}, {"VALE3", "61,20"}};

std::string CodigoPedido(const RequisicaoRecebida& r) {
  const size_t p = r.consulta.find("opcao=");
  if (p == std::string::npos) return {};
  const size_t fim = r.consulta.find('&', p);
  return r.consulta.substr(p + 6, fim == std::string::npos ? std::string::npos : fim - p - 6);
}

const Opcao* Procura(const std::string& codigo) {
  for (const Opcao& o : kOpcoes)
    if (codigo == o.codigo) return &o;
  return nullptr;
}

RespostaRoteiro Texto(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

std::string Maiusculas(std::string t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

}  // namespace

bool PaginasOpcoes::EhListaPessoal(const RequisicaoRecebida& r) {
  return Maiusculas(r.consulta).find("IND=PESSOAL") != std::string::npos;
}

RespostaRoteiro PaginasOpcoes::TickerPessoal(const RequisicaoRecebida& r) {
  const std::string consulta = Maiusculas(r.consulta);
  const size_t p = consulta.find("AT=");
  std::string lista = p == std::string::npos ? "" : consulta.substr(p + 3, consulta.find('&', p) - p - 3);
  std::string corpo;
  size_t inicio = 0;
  for (size_t arroba; (arroba = lista.find('@', inicio)) != std::string::npos; inicio = arroba + 1) {
    const std::string codigo = lista.substr(inicio, arroba - inicio);
    if (const Opcao* o = Procura(codigo)) corpo += codigo + "-" + o->preco + " 0,0i<br>";
    for (const auto& a : kAtivos)
      if (codigo == a.codigo) corpo += codigo + "-" + a.preco + " 0,0i<br>";
  }
  return Texto(corpo);
}

void PaginasOpcoes::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/cotacoes/venc.asp", [](const RequisicaoRecebida& r) {
    const Opcao* o = Procura(CodigoPedido(r));
    return Texto(o ? o->venc : "");
  });
  servidor.RespondeCom("/cotacoes/exerc.asp", [](const RequisicaoRecebida& r) {
    const Opcao* o = Procura(CodigoPedido(r));
    return Texto(o ? o->exerc : "0");
  });
  servidor.RespondeCom("/cotacoes/ativo.asp", [](const RequisicaoRecebida& r) {
    const Opcao* o = Procura(CodigoPedido(r));
    return Texto(o ? o->ativo : "");
  });
}

}  // namespace qv::teste

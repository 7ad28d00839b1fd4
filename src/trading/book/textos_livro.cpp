#include "trading/book/textos_livro.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>
#include <unordered_map>

#include "platform/caminhos.h"

namespace qv {

double TamanhoFonteLivro(double w) {
  if (w < 2300) return 5;
  if (w < 3300) return 6.75;
  if (w < 4300) return 8;
  if (w < 5300) return 9;
  if (w < 6300) return 10;
  if (w < 7300) return 11.25;
  return 12;
}

std::string TextoPrecoLivro(std::string_view preco, double semPreco) {
  const auto v = LeNumero(preco);
  if (!v) return std::string(preco);
  if (*v == semPreco) return "OUV";
  if (*v >= 100000) return TextoNumero(std::round(*v) / 100.0);
  return FormataNumero(*v / 100.0, 2);
}

std::string TextoQtdeLivro(double q) {
  if (q >= 1e9) return FormataNumero(q / 1e9, 1) + " B";
  if (q >= 1e6) return FormataNumero(q / 1e6, 1) + " M";
  return FormataNumero(q, 0, true);
}

std::string TextoQtdeBTC(std::string_view qtde) {
  // The system's decimal sign is the comma: the text stays as received.
  return std::string(qtde);
}

void ImprimeLinha(Canvas& t, std::string_view texto) {
  const double y = t.PontoAtualY();
  const double h = t.AlturaTexto("P");
  t.Imprime(texto);
  t.DefinePontoAtual(0, y + h);
}

void ImprimeCentro(Canvas& t, double x, std::string_view texto) {
  t.DefinePontoAtualX(x - t.LarguraTexto(texto) / 2);
  ImprimeLinha(t, texto);
}

void SobeLinha(Canvas& t) { t.DefinePontoAtualY(t.PontoAtualY() - t.AlturaTexto("P")); }

std::pair<std::string, std::string> CortaNomeCorretora(Canvas& t, std::string nome) {
  std::string resto;
  while (!nome.empty() && t.LarguraTexto(nome) >= 2) {
    size_t k = nome.size() - 1;
    while (k > 0 && (static_cast<unsigned char>(nome[k]) & 0xC0) == 0x80) --k;
    resto.insert(0, nome.substr(k));
    nome.resize(k);
  }
  return {nome, resto};
}

namespace {

std::unordered_map<std::string, std::string>& Registros() {
  static std::unordered_map<std::string, std::string> r;
  return r;
}
std::string ChaveRegistro(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  std::string k = ArquivoConfig();
  for (std::string_view parte : {aplicacao, secao, chave}) {
    k += '\x1f';
    for (char c : parte) k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return k;
}

}  // namespace

std::string LeRegistroLivro(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  const std::string k = ChaveRegistro(aplicacao, secao, chave);
  auto& r = Registros();
  if (const auto it = r.find(k); it != r.end()) return it->second;
  return r[k] = LeConfig(aplicacao, secao, chave);
}

void GravaSeMudou(std::string_view aplicacao, std::string_view secao, std::string_view chave, std::string_view valor) {
  if (LeRegistroLivro(aplicacao, secao, chave) == valor) return;
  if (GravaConfig(aplicacao, secao, chave, valor)) Registros()[ChaveRegistro(aplicacao, secao, chave)] = valor;
}

bool LivroClaro(int janela) {
  return LeConfig(kAplicacao, kSecaoPref, "CorFundoLO-" + std::to_string(janela)) == "False";
}

}  // namespace qv

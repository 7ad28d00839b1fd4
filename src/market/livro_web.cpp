/*
 * Builds the order-book page's address and rewrites the texts around it, keeping no state between
 * calls. The code from CodigoLivro serves as the T parameter of UrlLivro, which escapes whatever
 * line breaks the Base64 text brings.
 */
#include "market/livro_web.h"

#include <cstdio>

#include "common/base64.h"
#include "data/codifica_url.h"
#include "platform/numeros.h"

namespace qv {

std::string CodigoLivro(double segundos, const std::string& token) {
  // The cast limits the precision: between 32768 and 65536 seconds a float moves in steps of 1/256
  // second.
  return CodificaBase64(TextoNumero(static_cast<float>(segundos)) + "#" + token);
}

std::string UrlLivro(const std::string& host, const std::string& simbolo, const std::string& codigo) {
  // The encoder leaves control characters alone: the code's line breaks are
  // escaped here.
  std::string t;
  for (char c : CodificaURL(codigo, true)) {
    if (c == '\r') t += "%0D";
    else if (c == '\n') t += "%0A";
    else t += c;
  }
  return host + "/book/book.asp?Papel=" + CodificaURL(simbolo, true) + "&T=" + t;
}

std::string StatusLivro(std::string_view status, std::string_view local, std::string_view hostServidor,
                        const std::string& simbolo) {
  // Tested before the server name, so a status holding a full http address of the server reads as
  // loading, not as connecting.
  if (status.find("http") != std::string_view::npos || local.find("now.asp") != std::string_view::npos)
    return "Aguarde - Carregando Livro de Ofertas de " + simbolo + "...";
  if (!hostServidor.empty() && status.find(hostServidor) != std::string_view::npos)
    return "Conectando-se ao Livro de Ofertas...";
  return "Concluído";
}

std::string PaginaLivroExportada(std::string texto, bool decimalVirgula) {
  // None of the search texts below holds "." or ",", so they still match after this.
  std::erase(texto, decimalVirgula ? '.' : ',');
  static const std::pair<const char*, const char*> kTrocas[] = {
      {"Atualizado a cada 30 seg -", "Livro de Ofertas - "},
      {"Preg&atilde;o Encerrado -", "Livro de Ofertas - "},
      {"Text=#FFFFFF", "Text=Black"},
      {"link=white alink=white vlink=white", "link=black alink=black vlink=black"},
      {"bgColor=#000000", "bgColor=White"},
      {"color=yellow", "color=Brown"},
      {"color=lightgreen", "color=Green"},
      {"color=lightblue", "color=Blue"},
      {"color=orange", "color=Brown"},
  };
  for (const auto& [de, para] : kTrocas) {
    const std::string_view d(de);
    // The search goes on after the inserted text, so a replacement is not searched again for the
    // same pair.
    for (size_t p = 0; (p = texto.find(d, p)) != std::string::npos; p += std::string_view(para).size())
      texto.replace(p, d.size(), para);
  }
  return texto;
}

}  // namespace qv

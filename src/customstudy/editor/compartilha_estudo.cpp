/*
 * Uploads a saved study by packing its text and the user's data into one request address, then
 * turns the short reply into a message. CompartilhaEstudo drives the sequence: session check, file
 * check, dialog, address, request. The dialog and the request are passed in by the caller, so this
 * code opens no window or connection of its own for them. EnderecoEnvio sends each value through
 * CodificaValorEnvio, which keeps the separators between values unambiguous.
 */
#include "customstudy/editor/compartilha_estudo.h"

#include <cstdio>

#include "common/arquivo_texto.h"
#include "common/sessao.h"
#include "customstudy/editor/definicao_estudo.h"
#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"

namespace qv {
namespace {

// Length of a UTF-8 character, judged by its first byte. A stray continuation byte (0x80 to 0xBF)
// counts as 1, so the caller's loop still advances.
size_t TamanhoCaractere(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

std::string Escape(unsigned char c) {
  // Exactly "%", two hex digits and the closing NUL; the unsigned char parameter keeps the value
  // within two digits.
  char buf[4];
  std::snprintf(buf, sizeof buf, "%%%02X", c);
  return buf;
}

}  // namespace

std::string LimpaDescricao(std::string_view desc) {
  std::string r;
  r.reserve(desc.size());
  for (char c : desc) {
    // The three characters are ASCII, so dropping them bytewise cannot split a multi-byte UTF-8
    // character.
    if (c != '&' && c != '+' && c != '/') r.push_back(c);
  }
  return r;
}

std::string CodificaValorEnvio(std::string_view valor) {
  std::string r;
  r.reserve(valor.size() * 3);
  for (size_t i = 0; i < valor.size();) {
    const auto c = static_cast<unsigned char>(valor[i]);
    // A character cut off at the end of the text claims more bytes than remain; the minimum keeps
    // the index from passing the end.
    const size_t n = std::min(TamanhoCaractere(c), valor.size() - i);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      r.push_back(static_cast<char>(c));
    } else if (c < 0x20 || c == 0x7F) {
      // Line breaks and other control characters, which the encoder leaves
      // alone, could end the request line.
      r += Escape(c);
    } else {
      // The encoder gets the whole character, not its separate bytes. A result that is empty or
      // does not begin with "%" is replaced by "%3F".
      const std::string e = CodificaURL(valor.substr(i, n), false);
      r += (!e.empty() && e[0] == '%') ? e : Escape('?');
    }
    i += n;
  }
  return r;
}

std::string EnderecoEnvio(std::string_view siteServico, std::string_view codigo, std::string_view cpf,
                          std::string_view nome, std::string_view desc, std::string_view arquivo, bool anom) {
  std::string url(siteServico);
  url += "/comunidade/envia.asp?A=" + CodificaValorEnvio(codigo);
  url += "&B=" + CodificaValorEnvio(cpf);
  url += "&C=" + CodificaValorEnvio(nome);
  url += "&D=" + CodificaValorEnvio(LimpaDescricao(desc));
  url += "&E=" + CodificaValorEnvio(arquivo);
  url += "&F=" + CodificaValorEnvio(anom ? "True" : "False");
  return url;
}

void CompartilhaEstudo(std::string_view nome, Dialogos& d, DialogoEnvia& dialogo, const BuscaEnvio& busca) {
  if (nome.empty()) return;
  const Sessao& s = SessaoAtual();
  // Off-line comes first: even a missing study gives this message.
  if (s.ModoTeste == "Teste") {
    d.Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  // A name that could lead out of the study folder names no study.
  const auto caminho = CaminhoEstudoPers(nome);
  if (!caminho || !ExisteArquivo(*caminho)) {
    d.Mensagem("Estudo \"" + std::string(nome) + "\" não encontrado.", "Advertência", BotoesMsg::Ok,
               IconeMsg::Exclamacao);
    return;
  }
  // Read before the dialog opens, so a change to the file while the user types the description is
  // not sent.
  const std::string arquivo = LeTexto(*caminho);
  const PedidoEnvio pedido = dialogo.Mostra();
  if (pedido.Cancelar) return;

  const std::string url = EnderecoEnvio(s.SiteServico, s.Log_Codigo, s.Log_CPF, nome, pedido.Desc, arquivo,
                                        pedido.Anom);
  // Any reply other than exactly "1" or "2" counts as a failure, including the empty one of a
  // failed request.
  const std::string resposta = busca(url);
  if (resposta == "1") {
    d.Mensagem("Estudo compartilhado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  } else if (resposta == "2") {
    d.Mensagem("O estudo já estava compartilhado e\r\nfoi atualizado com sucesso.", "Sucesso", BotoesMsg::Ok,
               IconeMsg::Informacao);
  } else {
    d.Mensagem("Falha no envio, tente novamente mais tarde.", "Falha", BotoesMsg::Ok, IconeMsg::Critico);
  }
}

}  // namespace qv

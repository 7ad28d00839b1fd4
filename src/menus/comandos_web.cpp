#include "menus/comandos_web.h"

#include "platform/textos.h"

#include <cstdio>

namespace qv {

AcaoCarteira AcaoMenuCarteira(std::string_view legenda) {
  struct Linha {
    std::string_view legenda;
    AcaoCarteira acao;
  };
  static constexpr Linha kTabela[] = {
      {"Acompanhar &Carteira", AcaoCarteira::Carteira},
      {"C&omprar / Vender", AcaoCarteira::Roteador},
      {"Verificar &Ordens", AcaoCarteira::VerificaOrdens},
      {"Aplicar &Black-Scholes (Opções)", AcaoCarteira::BlackScholes},
      {"Cadastro de Opções (Call e Put)", AcaoCarteira::CadastroOpcoes},
  };
  for (const Linha& l : kTabela)
    if (l.legenda == legenda) return l.acao;
  return AcaoCarteira::Nenhuma;
}

PaginaWeb PaginaCadastroOpcoes(std::string_view siteProduto) {
  return {ViaPagina::JanelaPrograma, "Cadastro de Opções (Call e Put)", std::string(siteProduto) + "/opcoes/?ZQ=1"};
}

std::vector<PaginaWeb> PaginasRedeSocial(std::string_view siteProduto, std::string_view redeSocial) {
  return {{ViaPagina::Navegador, "", std::string(siteProduto) + "/YouTube/?O=Tweetar"},
          {ViaPagina::Navegador, "", std::string(redeSocial)}};
}

int LinhaDaManchete(int yTwips) {
  if (yTwips <= 210) return 1;
  return yTwips <= 435 ? 2 : 3;
}

std::string ChaveManchete(int janela, int linha) {
  char chave[32];
  std::snprintf(chave, sizeof chave, "%d.%04d", janela + 100, linha);
  return chave;
}

std::optional<std::string> LinkDaManchete(std::string_view registro, std::string_view portal1,
                                          std::string_view portal2) {
  const size_t barra = registro.find('|');
  if (barra == std::string_view::npos) return std::nullopt;
  std::string link(registro.substr(barra + 1));
  link = Substitui(Substitui(std::move(link), "%3d", "="), "%26", "&");
  if (!portal1.empty() && Contem(link, portal1)) {
    const size_t ultima = link.rfind('/');
    if (ultima != std::string::npos) {
      std::string pagina = link.substr(ultima + 1);
      if (Contem(pagina, ".html")) link = link.substr(0, ultima + 1) + Substitui(MaiusculasAscii(pagina), "HTML", "html");
    }
  } else if (!portal2.empty() && Contem(link, portal2)) {
    link = Substitui(Substitui(std::move(link), "groupid", "groupId"), "articleid", "articleId");
  }
  if (!MinusculasAscii(link).starts_with("http")) return std::nullopt;
  return link;
}

std::string UrlComentarioAnalise(std::string_view siteProduto, std::string_view simbolo, std::string_view cpf) {
  const bool seguro = MinusculasAscii(siteProduto).starts_with("https://");
  return std::string(siteProduto) + "/analises/download.asp?P=" + ValorURL(simbolo) +
         "&C=" + (seguro ? ValorURL(cpf) : std::string());
}

ComentarioAnalise LeComentarioAnalise(std::string_view resposta) {
  ComentarioAnalise c;
  const size_t a1 = resposta.find('@');
  c.hora = "Comentário feito em " + std::string(resposta.substr(0, a1));
  if (a1 == std::string_view::npos) return c;
  const size_t a2 = resposta.find('@', a1 + 1);
  c.aviso = std::string(resposta.substr(a1 + 1, a2 == std::string_view::npos ? std::string_view::npos : a2 - a1 - 1));
  if (a2 == std::string_view::npos) return c;
  c.texto = Substitui(std::string(resposta.substr(a2 + 1)), "|@|", "\r\n");
  return c;
}

}  // namespace qv

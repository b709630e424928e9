#pragma once

#include <array>

#include "game/Language.h"

namespace game {

/// The hints of the overlay between screens.
inline constexpr std::array<Text, 29> LOADING_TIPS{{
    {"적이 버겁다면 연구소에서 펠라곤의 공격력, 방어력, 체력을 올려 보세요.", "Hit a wall? Raise Pelagorn's attack, defense and stamina in Research.", "敵が手ごわい時は、研究でペラゴンの攻撃力・防御力・体力を上げよう。"},
    {"연구소에서 고기를 강화하면 한 입에 회복하는 체력이 늘어납니다.", "Upgrade meat in Research and every bite restores more stamina.", "研究で肉を強化すると、ひと口で回復する体力が増える。"},
    {"필살기는 연구할수록 더 강력해집니다.", "Special skills hit harder with each level of research.", "必殺技は研究するほど威力が上がる。"},
    {"장비 가방이 가득 찼다면 + 버튼으로 슬롯을 늘릴 수 있습니다.", "Out of room for equipment? The + button adds more slots.", "装備がいっぱいになったら、＋ボタンでスロットを増やせる。"},
    {"방어구는 머리, 몸통, 다리 세 부위에 하나씩 장착할 수 있습니다.", "Pelagorn wears three pieces of armor: head, body and legs.", "アーマーは頭・胴・脚の3か所に1つずつ装備できる。"},
    {"장비는 부위마다 주로 올려 주는 능력치가 다릅니다.", "Each kind of part has its own main stat, which grows as it levels up.", "装備は部位ごとに、主に伸びる能力がちがう。"},
    {"보조 무기는 앞 부품이 종류를 정하고, 뒤 부품이 성능을 높입니다.", "A sub-weapon's front part sets its kind; the back part makes it stronger.", "サブ武器は前パーツで種類が決まり、後ろパーツで性能が上がる。"},
    {"미사일은 폭발하면서 주변의 적에게도 피해를 줍니다.", "Missiles explode, hurting every enemy near the blast.", "ミサイルは爆発して、周りの敵にもダメージを与える。"},
    {"레이저는 적을 감전시켜 잠시 움직임을 멈춥니다.", "Lasers can shock enemies and stop them in their tracks.", "レーザーは敵を感電させて、少しの間動きを止める。"},
    {"건의 필살기는 연속으로 명중해 콤보를 쌓기 좋습니다.", "The gun's special lands hit after hit, which is perfect for long combos.", "ガンの必殺技は連続ヒットするので、コンボを稼ぎやすい。"},
    {"같은 등급이라면 추가 옵션이 많은 장비가 더 좋습니다.", "Between two items of one grade, keep the one with more bonus stats.", "同じランクなら、追加オプションの多い装備がおすすめ。"},
    {"남는 장비는 같은 부위 장비의 강화 재료로 쓸 수 있습니다.", "Spare items are material for enhancing another item of the same part.", "余った装備は、同じ部位の装備の強化素材になる。"},
    {"상점의 방어구 뽑기로 새 방어구를 얻을 수 있습니다.", "Draw new armor in the Shop; the better draws give the better grades.", "ショップのアーマーガチャで、新しいアーマーが手に入る。"},
    {"상점에서 무기를 뽑아 건, 미사일, 레이저를 모두 써 보세요.", "Draw weapons in the Shop and try all three: gun, missile and laser.", "ショップで武器を引いて、ガン・ミサイル・レーザーを試してみよう。"},
    {"골드가 모자라면 상점에서 크리스탈을 골드로 바꿀 수 있습니다.", "Short of gold? The Shop trades it for crystals.", "ゴールドが足りない時は、ショップでクリスタルと交換できる。"},
    {"크리스탈을 모아 두면 상점에서 최고급 뽑기를 할 수 있습니다.", "Save your crystals for the Shop's top-grade draws.", "クリスタルをためて、ショップの最高級ガチャに挑戦しよう。"},
    {"상점의 무료 탭에서 크리스탈을 공짜로 얻을 기회를 찾아보세요.", "Look in the Shop's free tab for ways to earn crystals.", "ショップの無料タブで、クリスタルをもらえるチャンスを探そう。"},
    {"보급 상자는 가질 수 있는 수가 정해져 있으니 로비에서 자주 열어 주세요.", "You can only carry so many supply chests, so open them in the lobby often.", "補給箱は持てる数に限りがある。ロビーでこまめに開けよう。"},
    {"적이 떨어뜨린 보급 상자는 놓치지 말고 챙기세요.", "Don't leave dropped supply chests behind: there may be equipment inside.", "敵が落とした補給箱は、忘れずに拾っておこう。"},
    {"체력이 위험할 때는 고기를 먹여 회복하세요.", "When stamina runs low, feed Pelagorn some meat.", "体力が危ない時は、肉を食べさせて回復しよう。"},
    {"대시는 적과의 거리를 단숨에 좁히며 앞을 막는 적을 밀어냅니다.", "Dash closes the distance at once and rams everything in the way.", "ダッシュは一気に間合いを詰めて、前の敵を押し返す。"},
    {"보스가 가까워지면 필살기를 아껴 두세요.", "With a boss coming up, save your special skill for it.", "ボスが近い時は、必殺技を温存しておこう。"},
    {"보급선이 지나가면 터치해서 보상을 받으세요.", "Tap the supply ship as it flies by to claim its cargo.", "補給船が通りかかったら、タップして報酬を受け取ろう。"},
    {"보급선의 버프는 한 번에 네 개까지 받을 수 있습니다.", "Up to four of the supply ship's buffs can work at once.", "補給船のバフは、同時に4つまで効果を発揮する。"},
    {"덩치 큰 정예 몬스터는 보통 몬스터보다 훨씬 강합니다.", "The oversized elite monsters are much tougher than their little cousins.", "体の大きなエリートモンスターは、普通の敵よりずっと強い。"},
    {"타임머신을 타면 1 스테이지로 돌아가지만, 장비와 연구는 남고 보상도 받습니다.", "The time machine sends you back to stage 1 with rewards, your equipment and your research.", "タイムマシンでステージ1に戻ると報酬がもらえ、装備と研究はそのまま残る。"},
    {"플레이어 정보에서 기록을 확인하고, 매일 출석해서 선물도 받으세요.", "Player Info keeps your records, and checking in every day earns a gift.", "プレイヤー情報で記録を確認できる。毎日の出席でプレゼントももらおう。"},
    {"앱이나 데이터를 삭제하면 진행 상황을 잃을 수 있습니다.", "Deleting the app or its data may cost you your progress.", "アプリやデータを削除すると、進行状況を失うことがある。"},
    {"상점의 버프는 영구적이며, 속도 버프를 사면 전투 속도를 조절할 수 있습니다.", "Shop buffs last forever, and the speed buff lets you set the pace of battle.", "ショップのバフは永久に有効。スピードバフで戦闘速度も変えられる。"},
}};

}  // namespace game

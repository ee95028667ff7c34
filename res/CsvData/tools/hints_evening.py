"""Hints of the bonus stage: the evening town, hotel and beach, in the order a
player can take the steps (the shipped script's). The stage has no gate: its
flags are cleared for every replay. The full-bar rules name 29 of these ids for
a held item's use, so those rows keep their ids at their step (AT) and the
other rows take the free ids in row order; rows are offered in row order, not
in id order. Forms as in hints_story1.py: N(done, nudge, answer, find) is a
pair without a gate, A(done, answer, find) its pointer alone; a lock's pointer
is passed once its find is taken."""
from hintforms import T

FIRST, LAST = 3229, 3325


def AT(hint_id, conds, text):
    return ("at", hint_id, conds, text)


def O(conds, text):
    return ("free", None, conds, text)


def N(done, nudge, answer, find=None):
    return [("free", None, [done, "self"], nudge), ("free", None, [find or done], answer)]


def A(done, answer, find=None):
    return ("free", None, [find or done], answer)


STEPS = [
    # The town's right wall: the bin, the soft-serve stand, the ice-cream shop and the map.
    A("g1149",
      T("右の壁のゴミ箱の上のバナナを拾おう。", "Take the banana lying on the rubbish bin of the right wall.", "오른쪽 벽 쓰레기통 위의 바나나를 주우세요.", "捡起右边墙垃圾桶上的香蕉。", "撿起右邊牆垃圾桶上的香蕉。")),
    O(["g1153"],
      T("アイスクリーム屋の横のソフトクリームの台からボンベを取ろう。", "Beside the ice-cream shop take the gas cylinder from the soft-serve stand.", "아이스크림 가게 옆 소프트아이스크림 판매대에서 가스통을 가져가세요.", "在冰淇淋店旁边的霜淇淋摊拿走气瓶。", "在冰淇淋店旁邊的霜淇淋攤拿走氣瓶。")),
    N("c2230",
      T("アイスクリーム屋のカウンターにアイスの色のロックがある。", "The ice-cream shop's counter has a lock of ice-cream colours.", "아이스크림 가게 카운터에 아이스크림 색 자물쇠가 있어요.", "冰淇淋店的柜台上有一个冰淇淋颜色的锁。", "冰淇淋店的櫃台上有一個冰淇淋顏色的鎖。"),
      T("店の窓のメニューと同じ順に12個のアイスの色を合わせよう。", "Tint the twelve cones in the order of the menu in the shop's window.", "가게 창문의 메뉴와 같은 순서로 아이스크림 12개의 색을 맞추세요.", "按店窗上菜单的顺序调好十二个冰淇淋的颜色。", "按店窗上菜單的順序調好十二個冰淇淋的顏色。")),
    O(["g1152"],
      T("客のいなくなったアイスクリーム屋で大きな浮き輪を取ろう。", "Now the ice-cream shop is empty: take the big swim ring there.", "손님이 떠난 아이스크림 가게에서 큰 튜브를 가져가세요.", "客人走了，在冰淇淋店拿走大游泳圈。", "客人走了，在冰淇淋店拿走大泳圈。")),
    A("c2203",
      T("地図柄のスーツケースに地図のルートの点の数を左から入れて# 接着剤を取ろう。", "On the map-patterned suitcase enter the route's dots on the map from left to right and take the glue.", "지도 무늬 여행 가방에 지도 경로의 점 개수를 왼쪽부터 입력하고 접착제를 가져가세요.", "在地图图案的行李箱上从左到右输入地图路线的点数，拿走胶水。", "在地圖圖案的行李箱上從左到右輸入地圖路線的點數，拿走膠水。"), "g1154"),
    # The left wall's bus stop and the back wall's fence.
    O(["g1140"],
      T("左の壁のバス停のバッグにモップの先がある。", "The bag at the bus stop on the left wall holds a mop head.", "왼쪽 벽 버스 정류장의 가방에 걸레 머리가 있어요.", "左边墙公交站的包里有拖把头。", "左邊牆公車站的包裡有拖把頭。")),
    O(["c2234"],
      T("奥の壁のフェンスのモップの柄に接着剤をつけよう。", "Put the glue on the mop by the fence on the back wall.", "뒤쪽 벽 울타리 옆 걸레 자루에 접착제를 바르세요.", "在背面墙围栏旁的拖把杆上涂胶水。", "在背面牆圍欄旁的拖把桿上塗膠水。")),
    O(["u1140"],
      T("接着剤をつけたモップにモップの先をつけよう。", "Fit the mop head onto the glued mop.", "접착제를 바른 걸레에 걸레 머리를 끼우세요.", "把拖把头装到涂了胶水的拖把上。", "把拖把頭裝到塗了膠水的拖把上。")),
    A("c2205",
      T("バスが去ったマンホールの工具箱にバス停の時刻表の数字を入れて# カギを取ろう。", "With the bus gone enter the bus stop's departure time on the toolbox in the manhole and take its key.", "버스가 떠난 맨홀의 공구함에 버스 정류장 시간표의 숫자를 입력하고 열쇠를 가져가세요.", "公交车开走后，在下水道口的工具箱输入公交站时刻表的数字，拿走钥匙。", "公車開走後，在人孔的工具箱輸入公車站時刻表的數字，拿走鑰匙。"), "g1157"),
    # The front wall: the tuk-tuk, the monkey, the yellow suitcase.
    O(["u1157"],
      T("正面の壁のトゥクトゥクにカギをさそう。", "Put the key into the tuk-tuk on the front wall.", "정면 벽의 툭툭에 열쇠를 꽂으세요.", "把钥匙插进正面墙的嘟嘟车。", "把鑰匙插進正面牆的嘟嘟車。")),
    AT(3249, ["u1149"],
       T("バナナを正面の壁のサルにあげよう。", "Give the banana to the monkey on the front wall.", "바나나를 정면 벽의 원숭이에게 주세요.", "把香蕉给正面墙的猴子。", "把香蕉給正面牆的猴子。")),
    O(["g1116"],
      T("サルが放した花を受け取ろう。", "Take the flower the monkey let go of.", "원숭이가 놓은 꽃을 받으세요.", "收下猴子放开的花。", "收下猴子放開的花。")),
    O(["g1124"],
      T("サルのところのバナナの皮を拾おう。", "Pick up the banana peel by the monkey.", "원숭이 옆의 바나나 껍질을 주우세요.", "捡起猴子那里的香蕉皮。", "撿起猴子那裡的香蕉皮。")),
    N("c2201",
      T("黄色いスーツケースには3つのボタンのロックがある。", "The yellow suitcase has a lock of three buttons.", "노란 여행 가방에는 버튼 3개짜리 자물쇠가 있어요.", "黄色行李箱上有一个三个按钮的锁。", "黃色行李箱上有一個三個按鈕的鎖。"),
      T("電話ボックスのドアのシールの形の順にボタンを押して# ナイフを取ろう。", "Press the buttons in the order of the shapes on the telephone box door's sticker and take the knife.", "전화 부스 문 스티커의 모양 순서대로 버튼을 누르고 칼을 가져가세요.", "按电话亭门上贴纸的图形顺序按按钮，拿走刀。", "按電話亭門上貼紙的圖形順序按按鈕，拿走刀。"), "g1150"),
    AT(3251, ["u1124"],
       T("バナナの皮を交差点の道に置こう。", "Put the banana peel on the street at the crossing.", "바나나 껍질을 교차로의 길에 두세요.", "把香蕉皮放在十字路口的路上。", "把香蕉皮放在十字路口的路上。")),
    O(["g1130"],
      T("レストランの奥のテーブルのお皿にミミズがいる。", "A worm lies on the plate of the restaurant's far table.", "레스토랑 안쪽 테이블의 접시에 지렁이가 있어요.", "餐厅远处桌子的盘子里有一条虫。", "餐廳遠處桌子的盤子裡有一條蟲。")),
    # The evening hotel, through the ice-cream shop.
    O(["g1115"],
      T("アイスクリーム屋の奥からホテルへ。ドアの奥のテーブルのドーナツを取ろう。", "Go through the ice-cream shop into the hotel and take the doughnuts on the table behind the door.", "아이스크림 가게 안쪽에서 호텔로 가서 문 뒤 테이블의 도넛을 가져가세요.", "从冰淇淋店里面去酒店，拿走门后桌上的甜甜圈。", "從冰淇淋店裡面去飯店，拿走門後桌上的甜甜圈。")),
    A("c2207",
      T("テレビ台の左の引き出しにテーブルのキータグの部屋番号を入れて# ハサミを取ろう。", "On the TV board's left drawer enter the room number of the table's key tag and take the scissors.", "TV 받침대 왼쪽 서랍에 테이블 키 태그의 방 번호를 입력하고 가위를 가져가세요.", "在电视柜左边的抽屉输入桌上钥匙牌的房间号，拿走剪刀。", "在電視櫃左邊的抽屜輸入桌上鑰匙牌的房間號，拿走剪刀。"), "g1155"),
    O(["g1121"],
      T("右の壁のドアの奥の釣りざおの部品を拾おう。", "Pick up the fishing rod's part behind the door of the right wall.", "오른쪽 벽 문 뒤의 낚싯대 부품을 주우세요.", "捡起右边墙门后的钓竿零件。", "撿起右邊牆門後的釣竿零件。")),
    O(["g1125"],
      T("ベッドの枕の下を見よう。絵の具がある。", "Look under the bed's pillow: paints lie there.", "침대 베개 밑을 보세요. 물감이 있어요.", "看看床上的枕头下面，那里有颜料。", "看看床上的枕頭下面，那裡有顏料。")),
    O(["g1113"],
      T("ベッドの横の棚の引き出しにお金がある。", "Money lies in a drawer of the bedside chest.", "침대 옆 서랍장의 서랍에 돈이 있어요.", "床头柜的抽屉里有钱。", "床頭櫃的抽屜裡有錢。")),
    O(["g1151"],
      T("右のベッドの引き出しのコルク抜きを取ろう。", "Take the corkscrew from the right bedside drawer.", "오른쪽 침대 서랍의 코르크 따개를 가져가세요.", "拿走右边床头抽屉里的开瓶器。", "拿走右邊床頭抽屜裡的開瓶器。")),
    AT(3254, ["u1153"],
       T("ボンベを奥のドアのダイバーに渡そう。", "Give the gas cylinder to the diver at the back door.", "가스통을 뒤쪽 문의 다이버에게 주세요.", "把气瓶交给后门的潜水员。", "把氣瓶交給後門的潛水員。")),
    O(["g1123"],
      T("ダイバーから消火器を受け取ろう。", "Take the fire extinguisher from the diver.", "다이버에게서 소화기를 받으세요.", "从潜水员那里拿到灭火器。", "從潛水員那裡拿到滅火器。")),
    O(["g1131"],
      T("洗面台の左の引き出しの歯ブラシを取ろう。", "Take the toothbrush from the washbasin's left drawer.", "세면대 왼쪽 서랍의 칫솔을 가져가세요.", "拿走洗脸台左边抽屉里的牙刷。", "拿走洗臉台左邊抽屜裡的牙刷。")),
    AT(3256, ["u1123"],
       T("消火器で左の壁の暖炉の火を消そう。", "Put out the fire in the left wall's fireplace with the extinguisher.", "소화기로 왼쪽 벽 벽난로의 불을 끄세요.", "用灭火器扑灭左边墙壁炉的火。", "用滅火器撲滅左邊牆壁爐的火。")),
    O(["g1162"],
      T("暖炉の中のニッパーを取ろう。", "Take the nippers from the fireplace.", "벽난로 안의 니퍼를 가져가세요.", "拿走壁炉里的钳子。", "拿走壁爐裡的鉗子。")),
    A("c2209",
      T("テレビ台の右の引き出しに洗面台の上の絵の星の数を入れて# 鉛筆削りを取ろう。", "On the TV board's right drawer enter the stars of the picture over the washbasin and take the sharpener.", "TV 받침대 오른쪽 서랍에 세면대 위 그림의 별 개수를 입력하고 연필깎이를 가져가세요.", "在电视柜右边的抽屉输入洗脸台上方画里的星星数，拿走削铅笔器。", "在電視櫃右邊的抽屜輸入洗臉台上方畫裡的星星數，拿走削鉛筆器。"), "g1128"),
    # Back in the town: the vending machine and the restaurant's tables.
    AT(3274, ["u1113"],
       T("お金を町の左の壁の自動販売機に入れよう。", "Put the money into the vending machine on the town's left wall.", "돈을 마을 왼쪽 벽의 자판기에 넣으세요.", "把钱投进镇上左边墙的自动售货机。", "把錢投進鎮上左邊牆的自動販賣機。")),
    O(["g1114"],
      T("自動販売機から出た水を取ろう。", "Take the water from the vending machine.", "자판기에서 나온 물을 가져가세요.", "拿走自动售货机出来的水。", "拿走自動販賣機出來的水。")),
    AT(3276, ["u1114"],
       T("レストランの真ん中のテーブルの男の人に水を渡そう。", "Give the water to the man at the restaurant's centre table.", "레스토랑 가운데 테이블의 남자에게 물을 주세요.", "把水交给餐厅中间桌子的男人。", "把水交給餐廳中間桌子的男人。")),
    O(["c2226"],
      T("左のテーブルのお皿をメニューの通りに重ねよう。ドーナツが一番下。", "Stack the left table's dish as its menu shows: the doughnuts go first.", "왼쪽 테이블의 접시를 메뉴대로 쌓으세요. 도넛이 맨 아래예요.", "按菜单把左边桌子的盘子叠好，甜甜圈放最下面。", "按菜單把左邊桌子的盤子疊好，甜甜圈放最下面。")),
    O(["c2229"],
      T("右のテーブルのワインをコルク抜きで開けよう。", "Open the wine at the right table with the corkscrew.", "오른쪽 테이블의 와인을 코르크 따개로 여세요.", "用开瓶器打开右边桌子的红酒。", "用開瓶器打開右邊桌子的紅酒。")),
    O(["c2225"],
      T("右のテーブルのベルを鳴らしてウェイターを呼ぼう。", "Ring the bell on the right table to call the waiter.", "오른쪽 테이블의 벨을 울려 웨이터를 부르세요.", "摇响右边桌子的铃叫服务员。", "搖響右邊桌子的鈴叫服務生。")),
    A("c2224",
      T("奥のカウンターのジュースの機械で# 上のメニューの量までグラスを満たそう。", "At the counter's juice machine fill each glass as far as the menu board above shows.", "카운터의 주스 기계에서 위쪽 메뉴판 높이까지 잔을 채우세요.", "用柜台的果汁机，按上方菜单的量倒满每个杯子。", "用櫃台的果汁機，按上方菜單的量倒滿每個杯子。")),
    AT(3258, ["u1162"],
       T("ニッパーで奥の壁のフェンスの下を切ろう。", "Cut the foot of the fence on the back wall with the nippers.", "니퍼로 뒤쪽 벽 울타리 아래를 자르세요.", "用钳子剪开背面墙围栏的下方。", "用鉗子剪開背面牆圍欄的下方。")),
    O(["g1202"],
      T("フェンスの下にボーナスアイテムがある。", "A bonus item lies under the fence.", "울타리 아래에 보너스 아이템이 있어요.", "围栏下方有一个奖励道具。", "圍欄下方有一個獎勵道具。")),
    # The evening beach, through the fence's gate.
    A("c2238",
      T("フェンスの門から浜辺へ。ビーチチェアを色が変わるまで押し続けよう。", "Go through the fence's gate to the beach and hold the beach chair down until its colour changes.", "울타리 문으로 해변에 가서 비치 의자를 색이 바뀔 때까지 누르세요.", "从围栏的门去海滩，一直按住沙滩椅直到它变色。", "從圍欄的門去海灘，一直按住沙灘椅直到它變色。")),
    O(["g1127"],
      T("ビーチチェアの上の折れた鉛筆を取ろう。", "Take the broken pencil on the beach chair.", "비치 의자 위의 부러진 연필을 가져가세요.", "拿走沙滩椅上断掉的铅笔。", "拿走沙灘椅上斷掉的鉛筆。")),
    AT(3263, ["u1116"],
       T("花を結婚式の花婿に渡そう。", "Give the flower to the groom at the wedding.", "꽃을 결혼식의 신랑에게 주세요.", "把花交给婚礼上的新郎。", "把花交給婚禮上的新郎。")),
    O(["g1117"],
      T("花婿からコーンを受け取ろう。", "Take the cone from the groom.", "신랑에게서 콘을 받으세요.", "从新郎那里拿到甜筒。", "從新郎那裡拿到甜筒。")),
    AT(3290, ["g1129"],
       T("アイテム欄で鉛筆削りを開き# 折れた鉛筆を重ねよう。", "Open the sharpener in the item bar and put the broken pencil on it.", "아이템 칸에서 연필깎이를 열고 부러진 연필을 겹치세요.", "在道具栏打开削铅笔器，把断掉的铅笔放上去。", "在道具欄打開削鉛筆器，把斷掉的鉛筆放上去。")),
    A("c2241",
      T("右の壁のカメラマンのリモコンでドローンを左の壁に降ろそう。", "Land the drone on the left wall with the remote control of the cameraman on the right wall.", "오른쪽 벽 카메라맨의 리모컨으로 드론을 왼쪽 벽에 내리세요.", "用右边墙摄影师的遥控器让无人机降落在左边墙。", "用右邊牆攝影師的遙控器讓無人機降落在左邊牆。")),
    O(["g1145"],
      T("降りたドローンの段ボールを取ろう。", "Take the cardboard box the drone brought down.", "내려온 드론의 골판지 상자를 가져가세요.", "拿走降落的无人机带来的纸箱。", "拿走降落的無人機帶來的紙箱。")),
    AT(3261, ["c2243"],
       T("左の壁のゾウの網をナイフで切ろう。", "Cut the net around the elephant on the left wall with the knife.", "왼쪽 벽 코끼리의 그물을 칼로 자르세요.", "用刀割开左边墙大象身上的网。", "用刀割開左邊牆大象身上的網。")),
    O(["g1126"],
      T("ゾウの足元の画家のところに白い紙がある。", "Blank paper lies by the artist at the elephant's foot.", "코끼리 발치의 화가 옆에 빈 종이가 있어요.", "大象脚边的画家那里有白纸。", "大象腳邊的畫家那裡有白紙。")),
    AT(3294, ["u1125"],
       T("絵の具を画家のパレットに使おう。", "Use the paints on the artist's palette.", "물감을 화가의 팔레트에 사용하세요.", "把颜料用在画家的调色盘上。", "把顏料用在畫家的調色盤上。")),
    AT(3285, ["c2235"],
       T("ゾウの鼻に接着剤をつけよう。", "Put glue on the elephant's trunk.", "코끼리 코에 접착제를 바르세요.", "在大象的鼻子上涂胶水。", "在大象的鼻子上塗膠水。")),
    AT(3237, ["c2242"],
       T("奥の壁のハンモックをナイフで切ろう。", "Cut the hammock on the back wall with the knife.", "뒤쪽 벽의 해먹을 칼로 자르세요.", "用刀割开背面墙的吊床。", "用刀割開背面牆的吊床。")),
    A("c2219",
      T("バーのギターケースにメニューの星の数を上から入れて# アイスディッシャーを取ろう。", "On the guitar case at the bar enter the stars of the bar's menu from the top and take the ice-cream scoop.", "바의 기타 케이스에 메뉴의 별 개수를 위에서부터 입력하고 아이스크림 스쿱을 가져가세요.", "在酒吧的吉他盒从上到下输入菜单上的星星数，拿走冰淇淋勺。", "在酒吧的吉他盒從上到下輸入菜單上的星星數，拿走冰淇淋勺。"), "g1118"),
    O(["g1210"],
      T("ハンモックのあった場所にボーナスアイテムがある。", "A bonus item lies where the hammock hung.", "해먹이 있던 자리에 보너스 아이템이 있어요.", "吊床原来的地方有一个奖励道具。", "吊床原來的地方有一個獎勵道具。")),
    # The town again: the ice cream, the parasol, the telephone box, the cardboard box.
    AT(3266, ["u1118"],
       T("ディッシャーで町のアイスクリーム屋のアイスケースをすくおう。", "Scoop the ice case of the town's ice-cream shop with the scoop.", "스쿱으로 마을 아이스크림 가게의 아이스 케이스를 뜨세요.", "用冰淇淋勺舀镇上冰淇淋店的冰柜。", "用冰淇淋勺舀鎮上冰淇淋店的冰櫃。")),
    AT(3267, ["u1142"],
       T("アイテム欄でコーンを開き# すくったアイスをのせよう。", "Open the cone in the item bar and put the scooped ice cream on it.", "아이템 칸에서 콘을 열고 뜬 아이스크림을 올리세요.", "在道具栏打开甜筒，把舀好的冰淇淋放上去。", "在道具欄打開甜筒，把舀好的冰淇淋放上去。")),
    AT(3268, ["u1143"],
       T("奥の壁のパラソルのテーブルにアイスを置こう。", "Put the ice cream on the parasol table on the back wall.", "뒤쪽 벽 파라솔 테이블에 아이스크림을 두세요.", "把冰淇淋放在背面墙的遮阳伞桌上。", "把冰淇淋放在背面牆的遮陽傘桌上。")),
    AT(3247, ["u1152"],
       T("大きな浮き輪をパラソルで使ってパラソルを閉じよう。", "Use the big swim ring on the parasol to close it.", "큰 튜브를 파라솔에 사용해 파라솔을 접으세요.", "把大游泳圈用在遮阳伞上，把伞收起来。", "把大泳圈用在遮陽傘上，把傘收起來。")),
    O(["g1141"],
      T("閉じたパラソルの中のカギを取ろう。", "Take the key tucked in the closed parasol.", "접힌 파라솔 안의 열쇠를 가져가세요.", "拿走收起的遮阳伞里的钥匙。", "拿走收起的遮陽傘裡的鑰匙。")),
    AT(3270, ["u1141"],
       T("パラソルのカギを左の壁の電話ボックスに使おう。", "Use the parasol's key on the telephone box on the left wall.", "파라솔의 열쇠를 왼쪽 벽의 전화 부스에 사용하세요.", "把遮阳伞里的钥匙用在左边墙的电话亭。", "把遮陽傘裡的鑰匙用在左邊牆的電話亭。")),
    AT(3297, ["u1155"],
       T("ハサミで電話ボックスの電話のコードを切ろう。", "Cut the cord of the telephone box's phone with the scissors.", "가위로 전화 부스 전화기의 줄을 자르세요.", "用剪刀剪断电话亭电话的线。", "用剪刀剪斷電話亭電話的線。")),
    O(["g1146"],
      T("電話ボックスの床のカッターを取ろう。", "Take the cutter from the telephone box's floor.", "전화 부스 바닥의 커터를 가져가세요.", "拿走电话亭地上的美工刀。", "拿走電話亭地上的美工刀。")),
    O(["u1146"],
      T("アイテム欄で段ボールを開き# カッターで切ろう。", "Open the cardboard box in the item bar and cut it with the cutter.", "아이템 칸에서 골판지 상자를 열고 커터로 자르세요.", "在道具栏打开纸箱，用美工刀割开。", "在道具欄打開紙箱，用美工刀割開。")),
    AT(3302, ["g1207"],
       T("開いた段ボールをもう一度開いて中を見よう。", "Open the cut cardboard box once more and look inside.", "잘린 골판지 상자를 다시 열어 안을 보세요.", "再打开割开的纸箱，看看里面。", "再打開割開的紙箱，看看裡面。")),
    # The hotel: the printer and the massage.
    AT(3287, ["u1126"],
       T("白い紙をホテルのプリンターに入れよう。", "Put the blank paper into the hotel's printer.", "빈 종이를 호텔 프린터에 넣으세요.", "把白纸放进酒店的打印机。", "把白紙放進飯店的印表機。")),
    O(["c2133"],
      T("右の壁のベッドのマッサージを開いて# 背中を10回押そう。", "Open the massage on the right wall's bed and press the back ten times.", "오른쪽 벽 침대의 마사지를 열고 등을 10번 누르세요.", "打开右边墙床上的按摩，按背部十次。", "打開右邊牆床上的按摩，按背部十次。")),
    O(["g1135"],
      T("マッサージベッドのマイナスドライバーを取ろう。", "Take the flat screwdriver from the massage bed.", "마사지 침대의 일자 드라이버를 가져가세요.", "拿走按摩床上的一字螺丝刀。", "拿走按摩床上的一字螺絲起子。")),
    # The beach: the shell, the fork, the rod, the cooler box.
    AT(3322, ["u1135"],
       T("マイナスドライバーで浜辺の左の壁の貝を開けよう。", "Prise open the shell on the beach's left wall with the flat screwdriver.", "일자 드라이버로 해변 왼쪽 벽의 조개를 여세요.", "用一字螺丝刀撬开海滩左边墙的贝壳。", "用一字螺絲起子撬開海灘左邊牆的貝殼。")),
    O(["g1137"],
      T("貝の中のフォークの先を取ろう。", "Take the fork tip from inside the shell.", "조개 안의 포크 끝을 가져가세요.", "拿走贝壳里的叉子头。", "拿走貝殼裡的叉子頭。")),
    AT(3324, ["g1139"],
       T("アイテム欄でフォークを開き# 接着剤でつけよう。", "Open the fork in the item bar and mend it with the glue.", "아이템 칸에서 포크를 열고 접착제로 붙이세요.", "在道具栏打开叉子，用胶水粘好。", "在道具欄打開叉子，用膠水黏好。")),
    O(["g1122"],
      T("アイテム欄で釣りざおを開き# 接着剤で直そう。", "Open the fishing rod in the item bar and mend it with the glue.", "아이템 칸에서 낚싯대를 열고 접착제로 고치세요.", "在道具栏打开钓竿，用胶水修好。", "在道具欄打開釣竿，用膠水修好。")),
    A("c2217",
      T("奥の壁のパラソルの下の赤いクーラーボックスにふたの魚のひれの数を入れて# 魚の網を取ろう。", "On the red cooler box under the back wall's parasol enter the fins of the fish on its lid and take the net of fish.", "뒤쪽 벽 파라솔 아래 빨간 아이스박스에 뚜껑 물고기의 지느러미 수를 입력하고 그물을 가져가세요.", "在背面墙遮阳伞下的红色冷藏箱输入盖子上鱼的鳍数，拿走装鱼的网。", "在背面牆遮陽傘下的紅色冷藏箱輸入蓋子上魚的鰭數，拿走裝魚的網。"), "g1159"),
    # The hotel: the bath tub's pufferfish, the parasol, the aquarium.
    O(["u1122"],
      T("釣りざおをホテルの浴槽で使おう。", "Use the fishing rod at the hotel's bath tub.", "낚싯대를 호텔 욕조에서 사용하세요.", "在酒店的浴缸使用钓竿。", "在飯店的浴缸使用釣竿。")),
    O(["g1134"],
      T("アイテム欄で釣ったフグを開いてふくらませよう。", "Open the caught pufferfish in the item bar to puff it up.", "아이템 칸에서 낚은 복어를 열어 부풀리세요.", "在道具栏打开钓到的河豚，让它鼓起来。", "在道具欄打開釣到的河豚，讓它鼓起來。")),
    AT(3308, ["c2236"],
       T("ふくらんだフグを奥のドアの先のパラソルにのせよう。", "Put the puffed-up pufferfish on the parasol beyond the back door.", "부푼 복어를 뒤쪽 문 너머의 파라솔에 올리세요.", "把鼓起来的河豚放到后门外的遮阳伞上。", "把鼓起來的河豚放到後門外的遮陽傘上。")),
    O(["g1208"],
      T("ビーチチェアにボーナスアイテムがある。", "A bonus item lies on the beach chair.", "비치 의자에 보너스 아이템이 있어요.", "沙滩椅上有一个奖励道具。", "沙灘椅上有一個獎勵道具。")),
    O(["u1159"],
      T("魚の網を左の壁の暖炉のそばの水槽に入れよう。", "Put the net of fish into the aquarium by the left wall's fireplace.", "물고기 그물을 왼쪽 벽 벽난로 옆 수조에 넣으세요.", "把装鱼的网放进左边墙壁炉旁的水族箱。", "把裝魚的網放進左邊牆壁爐旁的水族箱。")),
    O(["g1205"],
      T("水槽にボーナスアイテムがある。", "A bonus item is at the aquarium.", "수조에 보너스 아이템이 있어요.", "水族箱那里有一个奖励道具。", "水族箱那裡有一個獎勵道具。")),
    # The town: the blue box and the guitarist's note.
    A("c2221",
      T("フェンスのそばの青い箱の3つのメーターを横のゲージに合わせて# 折れた筆を取ろう。", "Set the three meters of the blue box by the fence to the gauges on its side and take the broken brush.", "울타리 옆 파란 상자의 미터기 3개를 옆면 게이지에 맞추고 부러진 붓을 가져가세요.", "把围栏旁蓝色箱子的三个仪表调到侧面的刻度，拿走折断的画笔。", "把圍欄旁藍色箱子的三個儀表調到側面的刻度，拿走折斷的畫筆。"), "g1144"),
    AT(3291, ["u1129"],
       T("アイテム欄で楽譜を開き# 鉛筆で書きこもう。", "Open the sheet music in the item bar and write on it with the pencil.", "아이템 칸에서 악보를 열고 연필로 써 넣으세요.", "在道具栏打开乐谱，用铅笔写上去。", "在道具欄打開樂譜，用鉛筆寫上去。")),
    AT(3292, ["u1156"],
       T("書いた楽譜を奥の壁のギター弾きの譜面台に置こう。", "Put the written sheet music on the guitarist's stand on the back wall.", "쓴 악보를 뒤쪽 벽 기타 연주자의 보면대에 두세요.", "把写好的乐谱放到背面墙吉他手的谱架上。", "把寫好的樂譜放到背面牆吉他手的譜架上。")),
    O(["g1204"],
      T("ギター弾きの椅子にボーナスアイテムがある。", "A bonus item lies on the guitarist's chair.", "기타 연주자의 의자에 보너스 아이템이 있어요.", "吉他手的椅子上有一个奖励道具。", "吉他手的椅子上有一個獎勵道具。")),
    # The beach: the elephant's brush, the turtle, the cottage, the boat.
    AT(3286, ["u1144"],
       T("折れた筆を浜辺のゾウの鼻にくっつけよう。", "Stick the broken brush onto the trunk of the beach's elephant.", "부러진 붓을 해변 코끼리의 코에 붙이세요.", "把折断的画笔粘在海滩大象的鼻子上。", "把折斷的畫筆黏在海灘大象的鼻子上。")),
    O(["g1147"],
      T("ゾウがくれた筆を受け取ろう。", "Take the brush the elephant hands out.", "코끼리가 주는 붓을 받으세요.", "收下大象递出的画笔。", "收下大象遞出的畫筆。")),
    O(["c2237"],
      T("ふくらんだフグを奥の壁の砂浜のカメに使おう。", "Use the puffed-up pufferfish on the turtle on the back wall's sand.", "부푼 복어를 뒤쪽 벽 모래밭의 거북이에게 사용하세요.", "把鼓起来的河豚用在背面墙沙滩上的海龟。", "把鼓起來的河豚用在背面牆沙灘上的海龜。")),
    A("c2215",
      T("右の壁のコテージに左の壁の女の人の旗の数字を入れて# 中のスコップを取ろう。", "On the cottage of the right wall enter the number on the flag of the woman on the left wall and take the scoop.", "오른쪽 벽 코티지에 왼쪽 벽 여자의 깃발 숫자를 입력하고 안의 삽을 가져가세요.", "在右边墙的小木屋输入左边墙女人旗子上的数字，拿走里面的铲子。", "在右邊牆的小木屋輸入左邊牆女人旗子上的數字，拿走裡面的鏟子。"), "g1161"),
    O(["g1160"],
      T("スコップをバケツに使って歯みがき粉を取ろう。", "Use the scoop on the bucket and take the toothpaste.", "삽을 양동이에 사용해 치약을 가져가세요.", "把铲子用在水桶上，拿到牙膏。", "把鏟子用在水桶上，拿到牙膏。")),
    O(["g1132"],
      T("アイテム欄で歯ブラシを開き# 歯みがき粉をつけよう。", "Open the toothbrush in the item bar and put the toothpaste on it.", "아이템 칸에서 칫솔을 열고 치약을 짜세요.", "在道具栏打开牙刷，挤上牙膏。", "在道具欄打開牙刷，擠上牙膏。")),
    O(["u1132"],
      T("歯みがき粉をつけた歯ブラシをボートのサメに使おう。", "Use the toothbrush with toothpaste on the shark by the boat.", "치약 묻은 칫솔을 보트 옆 상어에게 사용하세요.", "把挤好牙膏的牙刷用在小船旁的鲨鱼身上。", "把擠好牙膏的牙刷用在小船旁的鯊魚身上。")),
    AT(3316, ["u1130"],
       T("ミミズをボートの釣り糸につけよう。", "Put the worm on the boat's fishing line.", "지렁이를 보트의 낚싯줄에 다세요.", "把虫挂到小船的钓鱼线上。", "把蟲掛到小船的釣魚線上。")),
    O(["g1158"],
      T("ボートの椅子の双眼鏡を取ろう。", "Take the binoculars from the boat's chair.", "보트 의자의 쌍안경을 가져가세요.", "拿走小船椅子上的望远镜。", "拿走小船椅子上的望遠鏡。")),
    # The town: the pasta and the bike's sign.
    AT(3325, ["u1139"],
       T("フォークをレストランの真ん中のテーブルのパスタに使おう。", "Use the fork on the pasta at the restaurant's centre table.", "포크를 레스토랑 가운데 테이블의 파스타에 사용하세요.", "把叉子用在餐厅中间桌子的意大利面上。", "把叉子用在餐廳中間桌子的義大利麵上。")),
    O(["g1148"],
      T("ゾウの筆もパスタに使って赤い筆にしよう。", "Use the elephant's brush on the pasta too: it comes back red.", "코끼리의 붓도 파스타에 사용해 빨간 붓으로 만드세요.", "把大象的画笔也用在意大利面上，变成红色画笔。", "把大象的畫筆也用在義大利麵上，變成紅色畫筆。")),
    O(["c2223"],
      T("赤い筆で正面の壁の自転車の看板をぬろう。", "Paint the sign behind the bike on the front wall with the red brush.", "빨간 붓으로 정면 벽 자전거 뒤의 간판을 칠하세요.", "用红色画笔涂正面墙自行车后面的招牌。", "用紅色畫筆塗正面牆自行車後面的招牌。")),
    O(["g1209"],
      T("自転車の人が置いていったボーナスアイテムを取ろう。", "Take the bonus item the cyclist left behind.", "자전거를 탄 사람이 두고 간 보너스 아이템을 가져가세요.", "拿走骑车人留下的奖励道具。", "拿走騎車人留下的獎勵道具。")),
    # The hotel's bedside chests: the last two bonus items.
    A("c2213",
      T("ランプが青の間に出す色の順に右の棚を開け# ボーナスアイテムを取ろう。", "Set the right chest's lock to the lamp's colours between the blues and take the bonus item.", "램프가 파란색 사이에 내는 색 순서로 오른쪽 서랍장을 열고 보너스 아이템을 가져가세요.", "按台灯在蓝色之间的颜色顺序打开右边柜子，拿走奖励道具。", "按檯燈在藍色之間的顏色順序打開右邊櫃子，拿走獎勵道具。"), "g1203"),
    N("c2211",
      T("左のベッドの上のブラインドを上げて窓を見よう。", "Raise the blind above the left bed and look at the window.", "왼쪽 침대 위의 블라인드를 올리고 창문을 보세요.", "拉起左边床上方的百叶窗，看看窗户。", "拉起左邊床上方的百葉窗，看看窗戶。"),
      T("双眼鏡を持って窓の印の順に左の棚を開け# 最後のボーナスアイテムを取ろう。", "With the binoculars in hand set the left chest's lock to the window's marks and take the last bonus item.", "쌍안경을 가지고 창문의 표시 순서로 왼쪽 서랍장을 열어 마지막 보너스 아이템을 가져가세요.", "带着望远镜，按窗户上的记号打开左边柜子，拿走最后的奖励道具。", "帶著望遠鏡，按窗戶上的記號打開左邊櫃子，拿走最後的獎勵道具。"), "g1206"),
]


def _entries():
    rows = []
    for step in STEPS:
        rows.extend(step if isinstance(step, list) else [step])
    fixed = [r[1] for r in rows if r[0] == "at"]
    free = [i for i in range(FIRST, LAST + 1) if i not in fixed]
    if len(rows) != LAST - FIRST + 1 or len(set(fixed)) != len(fixed):
        raise SystemExit("the bonus stage holds %d hints with %d fixed ids; it needs %d"
                         % (len(rows), len(fixed), LAST - FIRST + 1))
    entries = []
    for kind, hint_id, conds, text in rows:
        if kind == "free":
            hint_id = free.pop(0)
        entries.append(("row", hint_id, ["h%d" % hint_id if c == "self" else c for c in conds], text))
    return entries


ENTRIES = _entries()
